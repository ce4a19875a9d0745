// What the browser tests do to the page as a phone's player would: open Chromium, read how the
// game stands (window.halbrook.state()), wait for it, tap the game's buttons where the page says
// they are, swipe with real touch events and lean the phone by the motion events its browser
// sends.
import puppeteer from "puppeteer-core";

// Debian's headless Chromium with WebGL 2 in software, sound allowed to start by itself.
export function launchChromium(extraArgs = []) {
  return puppeteer.launch({
    executablePath: process.env.HALBROOK_CHROMIUM || "/usr/bin/chromium",
    headless: true,
    args: ["--no-sandbox", "--use-angle=swiftshader", "--enable-unsafe-swiftshader",
           "--autoplay-policy=no-user-gesture-required", ...extraArgs],
  });
}

export const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

export const gameState = (page) => page.evaluate(() => window.halbrook.state());

export async function waitForState(page, predicate, what, timeout = 60000) {
  const started = Date.now();
  for (;;) {
    const state = await gameState(page);
    if (predicate(state)) return state;
    if (Date.now() - started > timeout) {
      throw new Error(`waited ${timeout} ms for ${what}; the game stands at ${JSON.stringify(state)}`);
    }
    await sleep(50);
  }
}

// Loads the page at `url` and waits for the game's first frame; returns how long that took.
export async function openPage(page, url) {
  await page.goto(url, { waitUntil: "load" });
  await page.waitForFunction(() => window.halbrook && window.halbrook.firstFrameMs !== null, {
    timeout: 60000,
  });
  return page.evaluate(() => window.halbrook.firstFrameMs);
}

// Taps a button of the game where the page says it is.
export async function tapButton(page, name) {
  const state = await waitForState(page, (s) => s.buttons && s.buttons[name], `button ${name}`);
  const box = await (await page.$("#canvas")).boundingBox();
  const [fx, fy] = state.buttons[name];
  await page.touchscreen.tap(box.x + fx * box.width, box.y + fy * box.height);
}

// A swipe up the lower half of the screen, a move in each of several frames.
export async function swipeUp(page) {
  const box = await (await page.$("#canvas")).boundingBox();
  const x = box.x + box.width / 2;
  await page.touchscreen.touchStart(x, box.y + box.height * 0.75);
  for (let i = 1; i <= 5; ++i) {
    await sleep(40);
    await page.touchscreen.touchMove(x, box.y + box.height * (0.75 - 0.07 * i));
  }
  await sleep(40);
  await page.touchscreen.touchEnd();
}

// Holds the phone for `ms` with the push its sensor feels (m/s^2, the device's axes: x to its
// right, y to its top, `up` along y), by the motion events a phone's browser sends.
export async function lean(page, sidewaysPush, ms, { up = 7.0 } = {}) {
  await page.evaluate(
    (push, upward, duration) =>
      new Promise((resolve) => {
        const send = () =>
          window.dispatchEvent(new DeviceMotionEvent("devicemotion", {
            accelerationIncludingGravity: { x: push, y: upward, z: 6.0 }, interval: 16,
          }));
        const timer = setInterval(send, 16);
        send();
        setTimeout(() => {
          clearInterval(timer);
          resolve();
        }, duration);
      }),
    sidewaysPush, up, ms,
  );
}
