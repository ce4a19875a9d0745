// The browser build in Debian's headless Chromium, as a phone would show it: a portrait,
// touch-screen viewport loads the served page; a tap on Play starts the gameplay scene, a
// swipe made of real touch events starts the run, device-motion events curve the skater, a
// hidden page stands still, the level calibrated in the menu and the high score survive a
// reload, a notched phone's HUD keeps inside its safe area, the page plays a replay headless
// (?replay=...), twice, to the same report, and a browser without WebGL 2 gets a plain
// message. Over ten seconds of a run, swiped on as a player would, it counts the page's frames
// per second and the GL calls that read state back (each one waits for the GPU process; a
// frame must make none). Writes screenshots of the menu and the run (and of both on the notched phone), the
// replay's report, its differences from the native report and the page's timings into the
// output folder. Usage: node browser_test.mjs BUILD_FOLDER OUTPUT_FOLDER [NATIVE_REPORT]
import assert from "node:assert/strict";
import { spawn } from "node:child_process";
import { readFileSync, writeFileSync, mkdirSync } from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";
import puppeteer from "puppeteer-core";
import {
  gameState, launchChromium, lean, openPage, swipeUp, tapButton, waitForState,
} from "./page_helpers.mjs";

const here = path.dirname(fileURLToPath(import.meta.url));
const root = path.resolve(here, "../..");
const [buildDir, outDir, nativeReportPath] = process.argv.slice(2);
const port = Number(process.env.HALBROOK_WEB_TEST_PORT || 8779);
const base = `http://localhost:${port}/`;
const phone = { width: 390, height: 844, deviceScaleFactor: 1, isMobile: true, hasTouch: true };
const demoReplay = readFileSync(path.join(root, "content/replays/demo.replay"), "utf8");
const replaySeed = "browser-replay";
const replayFrames = 1200;
mkdirSync(outDir, { recursive: true });

function step(text) {
  console.log(`browser test: ${text}`);
}

async function waitForServer() {
  for (let attempt = 0; attempt < 100; ++attempt) {
    try {
      if ((await fetch(base)).ok) return;
    } catch {}
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
  throw new Error(`the page server did not answer on ${base}`);
}

const openGame = (page) => openPage(page, `${base}?seed=browser-test`);

// Runs in the page before its scripts: counts every WebGL 2 call that waits for an answer from
// the GPU process (state and error reads, pixels read back, fences waited for), by name.
function countGlReads() {
  const reads = {};
  window.halbrookGlReads = reads;
  const answeredInPage = new Set(["getExtension", "getSupportedExtensions", "getContextAttributes",
                                  "isContextLost"]);
  const waits = new Set(["readPixels", "checkFramebufferStatus", "clientWaitSync", "finish"]);
  const proto = WebGL2RenderingContext.prototype;
  for (const name of Object.getOwnPropertyNames(proto)) {
    const descriptor = Object.getOwnPropertyDescriptor(proto, name);
    if (typeof descriptor.value !== "function") continue;
    if (!((/^(get|is)/.test(name) && !answeredInPage.has(name)) || waits.has(name))) continue;
    const original = descriptor.value;
    proto[name] = function (...args) {
      reads[name] = (reads[name] || 0) + 1;
      return original.apply(this, args);
    };
  }
}

// Plays the run on for ten seconds, a swipe about every second; the frames drawn and the GL
// reads made meanwhile.
async function playTenSeconds(page) {
  const sample = () => page.evaluate(() => ({
    frames: window.halbrook.state().frames,
    reads: { ...window.halbrookGlReads },
    at: performance.now(),
  }));
  const before = await sample();
  const end = Date.now() + 10000;
  while (Date.now() < end) {
    await swipeUp(page);
    await new Promise((resolve) => setTimeout(resolve, 700));
  }
  const after = await sample();
  const reads = Object.entries(after.reads)
    .map(([name, count]) => [name, count - (before.reads[name] || 0)])
    .filter(([, count]) => count > 0);
  const frames = after.frames - before.frames;
  return {
    frames,
    seconds: (after.at - before.at) / 1000,
    fps: frames / ((after.at - before.at) / 1000),
    reads: Object.fromEntries(reads),
    readsPerFrame: reads.reduce((sum, [, count]) => sum + count, 0) / Math.max(frames, 1),
  };
}

// Hides or shows the page as the browser does when the player switches away or back.
async function setHidden(page, hidden) {
  await page.evaluate((isHidden) => {
    Object.defineProperty(document, "hidden", { configurable: true, get: () => isHidden });
    Object.defineProperty(document, "visibilityState", {
      configurable: true,
      get: () => (isHidden ? "hidden" : "visible"),
    });
    document.dispatchEvent(new Event("visibilitychange"));
  }, hidden);
}

// The fields where two reports differ, as "path: a | b".
function differences(a, b, where = "") {
  if (typeof a !== "object" || a === null || typeof b !== "object" || b === null) {
    return JSON.stringify(a) === JSON.stringify(b) ? [] : [`${where}: ${JSON.stringify(a)} | ${JSON.stringify(b)}`];
  }
  const keys = new Set([...Object.keys(a), ...Object.keys(b)]);
  return [...keys].flatMap((key) => differences(a[key], b[key], `${where}/${key}`));
}

const server = spawn("python3", [path.join(root, "scripts/web_serve.py"), buildDir, String(port)], {
  stdio: "ignore",
});
let browser;
try {
  await waitForServer();
  browser = await launchChromium();
  const page = await browser.newPage();
  await page.setViewport(phone);
  await page.evaluateOnNewDocument(countGlReads);
  const problems = [];
  page.on("pageerror", (error) => problems.push(`page error: ${error.message}`));
  page.on("console", (message) => {
    if (process.env.HALBROOK_WEB_TEST_ECHO) console.log(`page: ${message.text()}`);
    if (message.type() === "error") problems.push(`console: ${message.text()}`);
  });

  const firstFrameMs = await openGame(page);
  step(`first frame ${firstFrameMs.toFixed(0)} ms after the page started`);
  const transfer = await page.evaluate(() =>
    performance.getEntriesByType("resource").concat(performance.getEntriesByType("navigation"))
      .reduce((sum, entry) => sum + entry.transferSize, 0));
  step(`downloaded ${(transfer / 1e6).toFixed(2)} MB (compressed, headers included)`);
  let state = await gameState(page);
  assert.equal(state.scene, 0, "the page starts on the main menu");
  await page.screenshot({ path: path.join(outDir, "browser-menu.png") });

  await tapButton(page, "PlayButton");
  state = await waitForState(page, (s) => s.scene === 1 && s.state === "Start", "the gameplay scene");
  step(`tapped Play: the gameplay scene waits in ${state.state}`);
  const highScoreBefore = state.highScore;

  await swipeUp(page);
  state = await waitForState(page, (s) => s.state === "Running", "the run to start");
  step(`swiped: the run is ${state.state}`);

  const xBefore = state.player[0];
  await lean(page, -6.0, 900);
  state = await gameState(page);
  const curved = state.player[0] - xBefore;
  step(`leaning the phone read as tilt ${state.tilt[0].toFixed(2)} g; the skater moved ${curved.toFixed(2)} m sideways`);
  assert.ok(Math.abs(state.tilt[0] - 6.0 / 9.80665) < 0.01, "the motion event is the tilt the game reads");
  assert.ok(Math.abs(curved) > 0.3, "the skater curves while the phone leans");
  await page.screenshot({ path: path.join(outDir, "browser-run.png") });

  // A hidden page (another tab, the home screen) plays no frame until it is shown again.
  await setHidden(page, true);
  await new Promise((resolve) => setTimeout(resolve, 300));
  const hiddenFrames = (await gameState(page)).frames;
  await new Promise((resolve) => setTimeout(resolve, 700));
  assert.equal((await gameState(page)).frames, hiddenFrames, "no frame runs while the page is hidden");
  await setHidden(page, false);
  state = await waitForState(page, (s) => s.frames > hiddenFrames + 5, "frames after the page is shown");
  step(`hidden, the page stood still at frame ${hiddenFrames}; shown again, it plays on (${state.state})`);

  // Without more flings the crusher ends the run; its score is the high score from then on.
  state = await waitForState(page, (s) => s.state === "Stopped", "the crusher to end the run", 120000);
  const highScore = state.highScore;
  step(`the run ended with score ${state.score}, high score ${highScore} (was ${highScoreBefore})`);
  assert.ok(highScore > 0, "the run scored");

  // In the menu, the way the phone is held becomes level, and stays so after a reload.
  await openGame(page);
  const leaning = lean(page, -3.0, 1500);
  await new Promise((resolve) => setTimeout(resolve, 300));
  await page.tap("#calibrate");
  // The level is the lean measured over half a second.
  await new Promise((resolve) => setTimeout(resolve, 800));
  const levelled = (await gameState(page)).tilt[0];
  await leaning;
  assert.ok(Math.abs(levelled) < 0.01, `the calibrated lean reads as level (${levelled})`);
  await openGame(page);
  await lean(page, 0.0, 300);
  const upright = (await gameState(page)).tilt[0];
  assert.ok(Math.abs(upright + 3.0 / 9.80665) < 0.01, `upright now leans the other way (${upright})`);
  step(`calibrated in the menu: that lean reads ${levelled.toFixed(2)} g, upright ${upright.toFixed(2)} g after a reload`);

  await tapButton(page, "PlayButton");
  state = await waitForState(page, (s) => s.scene === 1, "the gameplay scene after the reload");
  step(`reloaded: the high score is ${state.highScore}`);
  assert.equal(state.highScore, highScore, "the high score is kept across a reload");

  await swipeUp(page);
  await waitForState(page, (s) => s.state === "Running", "the run to start after the reload");
  const running = await playTenSeconds(page);
  state = await gameState(page);
  step(`ten seconds of a run: ${running.fps.toFixed(1)} frames a second (${running.frames} frames), ` +
       `${running.readsPerFrame} GL reads a frame; the run is ${state.state}`);
  assert.ok(running.frames > 0, "the run drew frames");
  assert.deepEqual(running.reads, {}, "no frame reads GL state back");

  // Back in the main menu leaves the game, and the page with it (a fresh tab, so that going
  // back leads to its blank start).
  const tab = await browser.newPage();
  await tab.setViewport(phone);
  await openGame(tab);
  // Go back after the call has answered: a navigation in the middle of it can leave the answer
  // lost and the test waiting for ever.
  await tab.evaluate(() => { setTimeout(() => history.back(), 0); });
  for (let waited = 0; tab.url() !== "about:blank" && waited < 30000; waited += 100)
    await new Promise((resolve) => setTimeout(resolve, 100));
  assert.equal(tab.url(), "about:blank", "back in the main menu leaves the page");
  await tab.close();
  step("back in the main menu left the page");

  // A phone with a notch and a home indicator (the insets the browser gives CSS as
  // env(safe-area-inset-*)): the canvas still fills the screen, the HUD keeps inside them.
  const notched = await browser.newPage();
  await notched.setViewport(phone);
  const insets = { top: 47, bottom: 34, left: 0, right: 0 };
  await (await notched.createCDPSession()).send("Emulation.setSafeAreaInsetsOverride", { insets });
  await openGame(notched);
  const canvasBox = await (await notched.$("#canvas")).boundingBox();
  assert.deepEqual([canvasBox.x, canvasBox.y, canvasBox.width, canvasBox.height],
                   [0, 0, phone.width, phone.height], "the canvas covers the whole screen");
  const perPoint = 1920 / phone.height;  // game pixels per CSS pixel
  const top = insets.top * perPoint;
  const bottom = insets.bottom * perPoint;
  const near = (a, b) => Math.abs(a - b) < 0.002;
  state = await gameState(notched);
  assert.ok(near(state.safeArea[1], top) && near(state.safeArea[3], bottom) &&
            state.safeArea[0] === 0 && state.safeArea[2] === 0,
            `the game reads the page's insets (${state.safeArea})`);
  // Play sits in the middle of the safe area, not of the screen.
  const playFromTop = (top + (1920 - top - bottom) / 2) / 1920;
  assert.ok(near(state.buttons.PlayButton[1], playFromTop),
            `Play is in the middle of the safe area (${state.buttons.PlayButton[1]}, not ${playFromTop})`);
  await notched.screenshot({ path: path.join(outDir, "browser-menu-notch.png") });
  await tapButton(notched, "PlayButton");
  state = await waitForState(notched, (s) => s.scene === 1 && s.buttons.OptionsButton,
                             "the gameplay scene on the notched phone");
  // The Options button is 240 x 100 pixels, 24 in from the safe area's top-right corner.
  const gameWidth = Math.round((1920 * phone.width) / phone.height);
  const [optionsX, optionsY] = state.buttons.OptionsButton;
  assert.ok(near(optionsX, (gameWidth - 144) / gameWidth) && near(optionsY, (top + 74) / 1920),
            `the Options button sits below the notch (${optionsX}, ${optionsY})`);
  await notched.screenshot({ path: path.join(outDir, "browser-run-notch.png") });
  await notched.close();
  step(`with a ${insets.top} px notch and a ${insets.bottom} px home indicator the HUD keeps inside them`);

  const reports = [];
  for (let run = 0; run < 2; ++run) {
    const query = new URLSearchParams({ seed: replaySeed, frames: replayFrames, replay: demoReplay });
    await page.goto(`${base}?${query}`, { waitUntil: "load" });
    await page.waitForFunction(() => window.halbrook && window.halbrook.report !== null, {
      timeout: 120000,
    });
    reports.push(await page.evaluate(() => window.halbrook.report));
  }
  assert.ok(reports[0].startsWith("{"), `the replay gave a report: ${reports[0].slice(0, 200)}`);
  assert.equal(reports[0], reports[1], "the same seed and replay give the same report twice");
  writeFileSync(path.join(outDir, "browser-replay-report.json"), reports[0]);
  step(`the replay's report (${reports[0].length} bytes) is the same twice`);
  if (nativeReportPath) {
    const native = readFileSync(nativeReportPath, "utf8");
    const diff = differences(JSON.parse(native), JSON.parse(reports[0]));
    writeFileSync(path.join(outDir, "browser-vs-native.txt"), diff.join("\n") + "\n");
    step(native === reports[0]
      ? "the native report is the same, byte for byte"
      : `the native report differs in ${diff.length} fields (browser-vs-native.txt), first: ${diff.slice(0, 3).join("; ")}`);
  }
  await browser.close();

  // A browser without WebGL 2 gets a plain message in place of the game.
  browser = await puppeteer.launch({
    executablePath: process.env.HALBROOK_CHROMIUM || "/usr/bin/chromium",
    headless: true,
    args: ["--no-sandbox", "--disable-webgl2"],
  });
  const plain = await browser.newPage();
  await plain.goto(base, { waitUntil: "load" });
  const notice = await plain.$eval("#notice", (element) => element.textContent);
  assert.match(notice, /needs WebGL 2/, "the page says WebGL 2 is missing");
  step(`without WebGL 2 the page says: "${notice.slice(0, 60)}..."`);

  writeFileSync(path.join(outDir, "browser-timings.json"),
                JSON.stringify({ firstFrameMs, transferBytes: transfer, running }, null, 2) + "\n");
  assert.deepEqual(problems, [], "the page logged no errors");
  step("passed");
} finally {
  if (browser) await browser.close();
  server.kill();
}
