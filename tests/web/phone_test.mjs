// The page as a phone game, in Debian's headless Chromium: a phone at device scale 3 draws at
// no more than twice its CSS pixels and keeps up its frame rate (measured); held sideways it
// asks to be turned upright and stands still, and turned back the run waits paused; turned
// upside down the tilt still steers the way the screen leans; opened over plain HTTP on the
// machine's address it says why the tilt is off, and the finger's sideways drag steers and
// finishes the tutorial; over HTTPS the same address gets motion; a lost WebGL context pauses
// with a message and comes back; the tilt level is measured over half a second, a jolt
// refused and a bad stored level mended; a tapped field of the tuning overlay gets the phone's
// keyboard; two tabs keep the higher score; full storage is told and the game plays on; the
// server's validators answer a return visit with 304; the installed app's service worker plays
// the page with the server stopped; a run keeps the screen awake and its end buzzes the phone.
// Screenshots of each go into the output folder.
// Usage: node phone_test.mjs BUILD_FOLDER OUTPUT_FOLDER
import assert from "node:assert/strict";
import { spawn } from "node:child_process";
import { createHash, X509Certificate } from "node:crypto";
import { mkdirSync, readFileSync, writeFileSync } from "node:fs";
import os from "node:os";
import path from "node:path";
import { fileURLToPath } from "node:url";
import {
  gameState, launchChromium, lean, openPage, sleep, swipeUp, tapButton, waitForState,
} from "./page_helpers.mjs";

const here = path.dirname(fileURLToPath(import.meta.url));
const root = path.resolve(here, "../..");
const [buildDir, outDir] = process.argv.slice(2);
const port = Number(process.env.HALBROOK_WEB_PHONE_TEST_PORT || 8781);
const securePort = port + 1;
const local = `http://localhost:${port}/`;
const portrait = { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
const landscape = { ...portrait, width: 844, height: 390, isLandscape: true };
const small = { ...portrait, deviceScaleFactor: 1 };
const g = 9.80665;
mkdirSync(outDir, { recursive: true });
const figures = {};

function step(text) {
  console.log(`phone test: ${text}`);
}

// This machine's address on its network, which a phone would open the page by.
function lanAddress() {
  for (const entries of Object.values(os.networkInterfaces())) {
    for (const entry of entries || []) {
      if (entry.family === "IPv4" && !entry.internal) return entry.address;
    }
  }
  return null;
}

let server = null;
function startServer() {
  const tls = path.join(buildDir, "tls");
  server = spawn("python3", [path.join(root, "scripts/web_serve.py"), buildDir, String(port),
                             String(securePort), path.join(tls, "cert.pem"), path.join(tls, "key.pem")],
                 { stdio: "ignore" });
}
async function waitForServer() {
  for (let attempt = 0; attempt < 100; ++attempt) {
    try {
      if ((await fetch(local)).ok) return;
    } catch {}
    await sleep(100);
  }
  throw new Error(`the page server did not answer on ${local}`);
}
async function stopServer() {
  const stopped = new Promise((resolve) => server.once("exit", resolve));
  server.kill();
  await stopped;
}

const shot = (page, name) => page.screenshot({ path: path.join(outDir, `phone-${name}.png`) });
const visible = (page, selector) =>
  page.$eval(selector, (element) => !element.hidden && getComputedStyle(element).display !== "none");
const text = (page, selector) => page.$eval(selector, (element) => element.textContent);
const stored = (page, key) => page.evaluate((k) => localStorage.getItem(k), key);

async function newPhone(browser, viewport, problems) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport(viewport);
  page.on("pageerror", (error) => problems.push(`page error: ${error.message}`));
  page.on("console", (message) => {
    if (process.env.HALBROOK_WEB_TEST_ECHO) console.log(`page: ${message.text()}`);
    if (message.type() === "error") problems.push(`console: ${message.text()}`);
  });
  return page;
}

async function startRun(page) {
  await tapButton(page, "PlayButton");
  await waitForState(page, (s) => s.scene === 1 && s.state === "Start", "the gameplay scene");
  await swipeUp(page);
  return waitForState(page, (s) => s.state === "Running", "the run to start");
}

async function framesPerSecond(page, ms) {
  const before = await gameState(page);
  const started = Date.now();
  await sleep(ms);
  const after = await gameState(page);
  return (after.frames - before.frames) / ((Date.now() - started) / 1000);
}

// A drag of the finger from the screen's middle sideways by `share` of its width, held `holdMs`.
async function dragSideways(page, share, holdMs) {
  const box = await (await page.$("#canvas")).boundingBox();
  const x = box.x + box.width / 2;
  const y = box.y + box.height * 0.7;
  await page.touchscreen.touchStart(x, y);
  for (let i = 1; i <= 6; ++i) {
    await sleep(50);
    await page.touchscreen.touchMove(x + (box.width * share * i) / 6, y);
  }
  await sleep(holdMs);
  const state = await gameState(page);
  await page.touchscreen.touchEnd();
  return state;
}

// Taps Set tilt level, does `meanwhile` while it measures and waits for the measurement's end.
async function calibrate(page, meanwhile = async () => {}) {
  await page.tap("#calibrate");
  await waitForState(page, (s) => s.calibration === "measuring", "the measurement to start", 2000);
  await meanwhile();
  return waitForState(page, (s) => s.calibration !== "measuring", "the measurement", 2000);
}

// The browser trusts the machine's own certificate (as a phone does once it is installed there),
// by its public key.
const certificate = new X509Certificate(readFileSync(path.join(buildDir, "tls/cert.pem")));
const trusted = createHash("sha256")
  .update(certificate.publicKey.export({ type: "spki", format: "der" })).digest("base64");

startServer();
let browser;
try {
  await waitForServer();
  browser = await launchChromium([`--ignore-certificate-errors-spki-list=${trusted}`]);
  const problems = [];

  // A phone at device scale 3: the drawing is capped, the detail chosen for the device.
  const phone = await newPhone(browser, portrait, problems);
  await openPage(phone, `${local}?seed=phone`);
  let state = await gameState(phone);
  assert.ok(state.pixelRatio <= 2, `the drawing is at most twice the CSS pixels (${state.pixelRatio})`);
  assert.equal(await stored(phone, "halbrook.prefs.Shadow_State"), "i 0",
               "a software renderer starts at low detail");
  await startRun(phone);
  // The screen stays awake during a run.
  await phone.waitForFunction(() => window.halbrook.wakeLock && window.halbrook.wakeLock.type === "screen",
                              { timeout: 5000 });
  const fps = await framesPerSecond(phone, 4000);
  state = await gameState(phone);
  const canvasSize = await phone.$eval("#canvas", (c) => [c.width, c.height]);
  figures.scale3 = { fps: Number(fps.toFixed(1)), pixelRatio: state.pixelRatio, canvas: canvasSize };
  step(`at device scale 3 a run plays ${fps.toFixed(1)} frames a second, drawn at ${state.pixelRatio} ` +
       `pixels per CSS pixel (canvas ${canvasSize.join(" x ")}); detail starts low on a software renderer`);
  assert.ok(canvasSize[0] <= 2 * portrait.width, `the canvas is not drawn at the device's full size`);
  await shot(phone, "run-scale3");

  // Held sideways in a browser tab: the page asks for upright and the game stands still.
  await phone.setViewport(landscape);
  await waitForState(phone, () => true, "the page");
  await sleep(400);
  assert.ok(await visible(phone, "#turn"), "held sideways, the page asks to turn the phone upright");
  const sidewaysFrames = (await gameState(phone)).frames;
  await sleep(700);
  assert.equal((await gameState(phone)).frames, sidewaysFrames, "no frame runs while held sideways");
  await shot(phone, "landscape");
  await phone.setViewport(portrait);
  state = await waitForState(phone, (s) => s.state === "Paused", "the run to wait paused");
  assert.ok(!(await visible(phone, "#turn")), "upright again, the game shows");
  assert.ok(await visible(phone, "#settings"), "the pause panel offers the page's settings");
  const calibrateBox = await (await phone.$("#calibrate")).boundingBox();
  assert.ok(calibrateBox.height >= 44 && calibrateBox.width >= 44,
            `Set tilt level is a finger's size (${calibrateBox.width} x ${calibrateBox.height})`);
  await shot(phone, "paused");
  step("held sideways the page asked for upright and stood still; upright, the run waits paused " +
       `with Set tilt level (${calibrateBox.width.toFixed(0)} x ${calibrateBox.height.toFixed(0)} px) on its panel`);

  // Upside down the tilt is the screen's: the device's right edge up is the screen's right
  // edge down, which steers right.
  const cdp = await phone.createCDPSession();
  await cdp.send("Emulation.setDeviceMetricsOverride", {
    width: portrait.width, height: portrait.height, deviceScaleFactor: 3, mobile: true,
    screenOrientation: { type: "portraitSecondary", angle: 180 },
  });
  assert.equal(await phone.evaluate(() => screen.orientation.angle), 180);
  await tapButton(phone, "ResumeButton");
  await waitForState(phone, (s) => s.state === "Running", "the run to go on");
  await lean(phone, 6.0, 500);
  state = await gameState(phone);
  // Upright the same push reads -0.61 g (the phone's right edge up).
  assert.ok(Math.abs(state.tilt[0] - 6.0 / g) < 0.01,
            `upside down, the device's lean reads the other way round (${state.tilt[0]})`);
  await cdp.send("Emulation.clearDeviceMetricsOverride");
  await phone.setViewport(portrait);
  step(`upside down, a push of +6 m/s^2 along the device reads as tilt ${state.tilt[0].toFixed(2)} g`);

  // The tilt level: half a second measured; a jolt refused; a stored level checked.
  await openPage(phone, `${local}?seed=phone`);
  let leaning = lean(phone, -3.0, 2500);
  await sleep(300);
  state = await calibrate(phone);
  await leaning;
  assert.equal(state.calibration, "set");
  assert.ok(Math.abs(state.tiltLevel - 3.0 / g) < 0.01, `the level is the lean held (${state.tiltLevel})`);
  assert.match(await text(phone, "#message"), /Tilt level set/);
  await shot(phone, "calibrated");
  leaning = lean(phone, -1.0, 1500);
  await sleep(300);
  state = await calibrate(phone, () => lean(phone, -1.0, 50, { up: 25.0 }));
  await leaning;
  assert.equal(state.calibration, "shaken", "a jolt while measuring spoils the measurement");
  assert.ok(Math.abs(state.tiltLevel - 3.0 / g) < 0.01, "and the level stays as it was");
  assert.match(await text(phone, "#message"), /hold it still/);
  const mended = [];
  for (const [saved, level] of [["1e30", 0], ["nan", 0], ["0.9", 0.7], ["-0.25", -0.25]]) {
    await phone.evaluate((value) => localStorage.setItem("halbrook.tilt.level", value), saved);
    await openPage(phone, `${local}?seed=phone`);
    const read = (await gameState(phone)).tiltLevel;
    assert.ok(Math.abs(read - level) < 1e-6, `a stored level of ${saved} reads as ${level} (${read})`);
    mended.push(`${saved} -> ${read}`);
  }
  step(`the level measured over half a second; a jolt refused; stored levels read ${mended.join(", ")}`);

  // A field of the tuning overlay, tapped, gets a real text input and the phone's keyboard.
  await phone.evaluate(() => localStorage.setItem("halbrook.prefs.Tutorial_State", "i 2"));
  await openPage(phone, `${local}?seed=phone`);
  await tapButton(phone, "PlayButton");
  await waitForState(phone, (s) => s.scene === 1, "the gameplay scene");
  await tapButton(phone, "OptionsButton");
  state = await waitForState(phone, (s) => Object.keys(s.fields).length > 0, "the overlay's fields");
  const [fieldName, field] = Object.entries(state.fields)[0];
  const box = await (await phone.$("#canvas")).boundingBox();
  await phone.touchscreen.tap(box.x + (field.rect[0] + field.rect[2] / 2) * box.width,
                              box.y + (field.rect[1] + field.rect[3] / 2) * box.height);
  await sleep(200);
  assert.ok(await visible(phone, "#field"), "a tapped field gets the page's text input");
  assert.equal(await phone.evaluate(() => document.activeElement.id), "field",
               "the text input has the focus (the phone's keyboard opens)");
  await phone.keyboard.type("2.5");
  await shot(phone, "field");
  await phone.keyboard.press("Enter");
  state = await waitForState(phone, (s) => s.fields[fieldName] && s.fields[fieldName].text === "2.5",
                             `the field ${fieldName} to read 2.5`);
  assert.ok(!(await visible(phone, "#field")), "Enter closes the text input");
  step(`a tap on ${fieldName} opened a text input over it; 2.5 typed there is the field's text`);

  // The server's validators: a file unchanged since the last visit is not sent again.
  const wasm = await fetch(`${local}halbrook.wasm`, { headers: { "Accept-Encoding": "gzip" } });
  const etag = wasm.headers.get("etag");
  await wasm.arrayBuffer();
  const again = await fetch(`${local}halbrook.wasm`,
                            { headers: { "Accept-Encoding": "gzip", "If-None-Match": etag } });
  assert.ok(etag && wasm.headers.get("last-modified"), "the server sends validators");
  assert.equal(again.status, 304, "an unchanged file is answered 304 Not Modified");
  step(`validators: halbrook.wasm ${etag}, asked again: ${again.status}`);

  // Installed, the page plays offline: its service worker answers with the server stopped.
  await openPage(phone, `${local}?seed=phone`);
  await phone.waitForFunction(() => navigator.serviceWorker.controller !== null, { timeout: 30000 });
  await openPage(phone, `${local}?seed=phone`);
  const returnBytes = await phone.evaluate(() =>
    performance.getEntriesByType("resource").concat(performance.getEntriesByType("navigation"))
      .reduce((sum, entry) => sum + entry.transferSize, 0));
  figures.returnVisitBytes = returnBytes;
  await stopServer();
  await openPage(phone, `${local}?seed=offline`);
  await tapButton(phone, "PlayButton");
  await waitForState(phone, (s) => s.scene === 1, "the gameplay scene offline");
  await shot(phone, "offline");
  startServer();
  await waitForServer();
  step(`a return visit downloaded ${returnBytes} bytes; with the server stopped the page still plays`);
  await phone.browserContext().close();

  // Opened over plain HTTP on the machine's address (as a phone on the network would open it),
  // the page has no motion: it says so, and the finger's drag steers and finishes the tutorial.
  const address = lanAddress();
  const noMotion = await newPhone(browser, small, problems);
  if (address === null) {
    // No network here: a browser without the motion API stands in.
    await noMotion.evaluateOnNewDocument(() => { delete window.DeviceMotionEvent; });
  }
  await openPage(noMotion, `http://${address || "localhost"}:${port}/?seed=drag`);
  await noMotion.waitForFunction(() => window.halbrook.motionProblem !== null, { timeout: 10000 });
  const why = await text(noMotion, "#message");
  assert.match(why, /Tilt is off: .*Drag your finger sideways to steer/);
  assert.equal(await text(noMotion, "#steering"), "Steer: drag");
  await shot(noMotion, "no-motion");
  step(`${address ? `over http://${address}` : "without the motion API"} the page says: "${why}"`);
  await startRun(noMotion);
  await sleep(3200);  // the tutorial's turning prompt comes up after its minimum time
  await shot(noMotion, "drag-prompt");
  const xBefore = (await gameState(noMotion)).player[0];
  const dragging = await dragSideways(noMotion, 0.3, 700);
  state = await gameState(noMotion);
  assert.ok(dragging.tilt[0] > 0.5, `a drag to the right is a lean to the right (${dragging.tilt[0]})`);
  assert.ok(state.player[0] - xBefore > 0.3, `the skater curved right (${state.player[0] - xBefore} m)`);
  // The prompt stays up for its minimum time of game time; a player who turned before that
  // turns again.
  let drags = 1;
  while ((await stored(noMotion, "halbrook.prefs.Tutorial_State")) !== "i 2" && drags < 4) {
    await sleep(800);
    await dragSideways(noMotion, -0.2, 400);
    ++drags;
  }
  assert.equal(await stored(noMotion, "halbrook.prefs.Tutorial_State"), "i 2",
               "the tutorial's turning stage is met by the drag");
  step(`dragging right read as tilt ${dragging.tilt[0].toFixed(2)}: the skater moved ` +
       `${(state.player[0] - xBefore).toFixed(2)} m right; the tutorial finished after ${drags} drag(s)`);

  // A lost WebGL context: the page pauses with a message, and the context's return plays on.
  await noMotion.evaluate(() => {
    window.loseContext = document.getElementById("canvas").getContext("webgl2")
      .getExtension("WEBGL_lose_context");
    window.loseContext.loseContext();
  });
  await waitForState(noMotion, (s) => s.contextLost, "the context to be lost");
  // The page hears of it when the game next looks, between frames.
  await noMotion.waitForFunction(() => !document.getElementById("notice").hidden, { timeout: 5000 });
  assert.match(await text(noMotion, "#notice"), /graphics away/);
  await shot(noMotion, "context-lost");
  await noMotion.evaluate(() => window.loseContext.restoreContext());
  state = await waitForState(noMotion, (s) => !s.contextLost, "the context to come back");
  const restoredFrames = state.frames;
  state = await waitForState(noMotion, (s) => s.frames > restoredFrames + 10, "frames after the return");
  assert.ok(!(await visible(noMotion, "#notice")), "the message goes with the context's return");
  await shot(noMotion, "context-restored");
  step(`a lost context paused the page with a message; restored, it plays on (${state.state})`);
  await noMotion.browserContext().close();

  // The same address over HTTPS is a secure page, where the phone's motion steers.
  const secure = await newPhone(browser, small, problems);
  await openPage(secure, `https://${address || "localhost"}:${securePort}/?seed=secure`);
  assert.ok(await secure.evaluate(() => window.isSecureContext), "the HTTPS page is a secure context");
  await lean(secure, -6.0, 400);
  state = await gameState(secure);
  assert.ok(Math.abs(state.tilt[0] - 6.0 / g) < 0.01, `over HTTPS the motion is the tilt (${state.tilt[0]})`);
  assert.equal(await secure.evaluate(() => window.halbrook.motionProblem), null);
  step(`over https://${address || "localhost"}:${securePort}/ the motion events steer (tilt ${state.tilt[0].toFixed(2)} g)`);
  await secure.browserContext().close();

  // Storage that refuses every write: the player is told once, and the game plays on.
  const full = await newPhone(browser, small, problems);
  await full.evaluateOnNewDocument(() => {
    Storage.prototype.setItem = function () {
      throw new DOMException("The quota has been exceeded.", "QuotaExceededError");
    };
  });
  await openPage(full, `${local}?seed=full`);
  await full.waitForFunction(() => window.halbrook.storageProblem !== null, { timeout: 10000 });
  assert.match(await text(full, "#message"), /not keeping Halbrook's progress/);
  await shot(full, "storage-full");
  await startRun(full);
  step(`with full storage the page says "${await text(full, "#message")}" and the run plays on`);
  await full.browserContext().close();

  // Two tabs of the same page: the higher score stays, whichever run ends last.
  const context = await browser.createBrowserContext();
  const [first, second] = [await context.newPage(), await context.newPage()];
  // A tab in the background plays no frame: each is brought to the front to be played.
  for (const tab of [first, second]) {
    await tab.bringToFront();
    await tab.setViewport(small);
    await openPage(tab, `${local}?seed=tabs`);
    await tapButton(tab, "PlayButton");
    await waitForState(tab, (s) => s.scene === 1 && s.state === "Start", "the gameplay scene");
  }
  // Back in front, a tab's run waits paused (its page lost the focus) until Resume.
  const backInFront = async (tab) => {
    await tab.bringToFront();
    await tapButton(tab, "ResumeButton");
    await waitForState(tab, (s) => s.state === "Start", "the run to wait for its first swipe");
  };
  await backInFront(first);
  for (let fling = 0; fling < 4; ++fling) {
    await swipeUp(first);
    await sleep(900);
  }
  state = await waitForState(first, (s) => s.state === "Stopped", "the first tab's run to end", 120000);
  const higher = state.score;
  // The page hears of the end at its next animation frame.
  await first.waitForFunction(() => window.halbrook.vibrations.some(Array.isArray), { timeout: 5000 });
  const buzzed = await first.evaluate(() => window.halbrook.vibrations);
  await first.waitForFunction(() => window.halbrook.wakeLock === null, { timeout: 5000 });
  await backInFront(second);
  await swipeUp(second);
  state = await waitForState(second, (s) => s.state === "Stopped", "the second tab's run to end", 120000);
  assert.ok(state.score < higher, `the second run scored less (${state.score} < ${higher})`);
  assert.equal(state.highScore, higher, "the second tab keeps the first one's higher score");
  await openPage(second, `${local}?seed=tabs`);
  await tapButton(second, "PlayButton");
  state = await waitForState(second, (s) => s.scene === 1, "the gameplay scene");
  assert.equal(state.highScore, higher, "and the store holds it");
  assert.ok(buzzed.some((pattern) => Array.isArray(pattern)), `the phone buzzed at the end (${JSON.stringify(buzzed)})`);
  await shot(second, "two-tabs");
  step(`two tabs: ${higher} in the first, less in the second, ${state.highScore} kept; buzzes ` +
       `${JSON.stringify(buzzed)}; the screen's wake lock let go when the run ended`);
  await context.close();

  writeFileSync(path.join(outDir, "phone-figures.json"), JSON.stringify(figures, null, 2) + "\n");
  assert.deepEqual(problems, [], "the page logged no errors");
  step("passed");
} finally {
  if (browser) await browser.close();
  if (server) server.kill();
}
