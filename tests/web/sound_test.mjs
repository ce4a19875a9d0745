// The page's sound, heard in Debian's headless Chromium as a phone's browser lets it play:
// each AudioContext is held back until a touch (see tapTheSpeakers), and the page's Web Audio
// output is tapped where it reaches the speakers (an analyser between every node the page
// connects to a destination and the destination itself). Before the first tap the sound is
// held; the tap on Play lets it start, the run's music is heard, a swipe is heard above it, and
// a paused run is silent. Writes the levels measured to OUTPUT_FOLDER/sound-figures.json.
// Usage: node sound_test.mjs BUILD_FOLDER OUTPUT_FOLDER
import assert from "node:assert/strict";
import { spawn } from "node:child_process";
import { mkdirSync, writeFileSync } from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";
import {
  launchChromium, openPage, sleep, swipeUp, tapButton, waitForState,
} from "./page_helpers.mjs";

const here = path.dirname(fileURLToPath(import.meta.url));
const root = path.resolve(here, "../..");
const [buildDir, outDir] = process.argv.slice(2);
const port = Number(process.env.HALBROOK_WEB_SOUND_TEST_PORT || 8791);
const local = `http://localhost:${port}/`;
const phone = { width: 390, height: 844, deviceScaleFactor: 1, isMobile: true, hasTouch: true };
// The quietest the run's music is allowed to be at the speakers, dBFS (it is mixed for about
// -17 LUFS; silence reads below -100).
const HEARD_DB = -45;
mkdirSync(outDir, { recursive: true });
const figures = {};

function step(text) {
  console.log(`sound test: ${text}`);
}

// Put into the page before its own scripts: every AudioContext it makes starts suspended, as a
// phone's browser holds sound back until the player touches the page (headless Chromium does
// not), and is kept; whatever the page connects to a destination goes through an analyser first.
function tapTheSpeakers() {
  class HeldBack extends window.AudioContext {
    constructor(...options) {
      super(...options);
      this.suspend();
    }
  }
  window.AudioContext = HeldBack;
  window.webkitAudioContext = HeldBack;
  const contexts = [];
  const taps = new Map();
  const connect = AudioNode.prototype.connect;
  AudioNode.prototype.connect = function (target, ...rest) {
    if (target instanceof AudioDestinationNode) {
      const context = target.context;
      if (!taps.has(context)) {
        const analyser = context.createAnalyser();
        analyser.fftSize = 2048;
        analyser.smoothingTimeConstant = 0;
        connect.call(analyser, target);
        taps.set(context, analyser);
        contexts.push(context);
      }
      return connect.call(this, taps.get(context), ...rest);
    }
    return connect.call(this, target, ...rest);
  };
  window.halbrookSpeakers = {
    states: () => contexts.map((context) => context.state),
    // Over `ms`, from reads of the analyser: the RMS at the speakers in dBFS, and the energy
    // from 2.5 kHz up (where the swipe's rush is and the music has little), in dB, on average
    // and in the loudest read.
    level(ms) {
      return new Promise((resolve) => {
        let sum = 0;
        let count = 0;
        let high = 0;
        let highs = 0;
        let reads = 0;
        const reading = setInterval(() => {
          for (const analyser of taps.values()) {
            const samples = new Float32Array(analyser.fftSize);
            analyser.getFloatTimeDomainData(samples);
            for (const sample of samples) sum += sample * sample;
            count += samples.length;
            const bins = new Float32Array(analyser.frequencyBinCount);
            analyser.getFloatFrequencyData(bins);
            const from = Math.ceil((2500 * analyser.fftSize) / analyser.context.sampleRate);
            let energy = 0;
            for (let bin = from; bin < bins.length; ++bin) energy += 10 ** (bins[bin] / 10);
            high = Math.max(high, energy);
            highs += energy;
            reads += 1;
          }
        }, 20);
        setTimeout(() => {
          clearInterval(reading);
          const db = (power) => 10 * Math.log10(Math.max(power, 1e-12));
          resolve({ rms: db(sum / Math.max(count, 1)), high: db(highs / Math.max(reads, 1)),
                    loudestHigh: db(high) });
        }, ms);
      });
    },
  };
}

const server = spawn("python3", [path.join(root, "scripts/web_serve.py"), buildDir, String(port)],
                     { stdio: "ignore" });
let browser;
try {
  for (let attempt = 0; ; ++attempt) {
    try {
      if ((await fetch(local)).ok) break;
    } catch {}
    if (attempt > 100) throw new Error(`the page server did not answer on ${local}`);
    await sleep(100);
  }
  browser = await launchChromium();
  const page = await browser.newPage();
  const problems = [];
  page.on("pageerror", (error) => problems.push(`page error: ${error.message}`));
  await page.setViewport(phone);
  await page.evaluateOnNewDocument(tapTheSpeakers);
  await openPage(page, local);
  await waitForState(page, (s) => s.scene === 0 && s.buttons && s.buttons.PlayButton, "the menu");

  step("before the first tap the browser holds the sound back");
  const held = await page.evaluate(() => window.halbrookSpeakers.states());
  assert.ok(held.length >= 1, "the page made no AudioContext");
  assert.ok(held.every((state) => state !== "running"), `sound ran before a tap: ${held}`);
  figures.beforeTheTap = held;

  step("the tap on Play starts the sound, and the run's music is heard");
  await tapButton(page, "PlayButton");
  await waitForState(page, (s) => s.scene === 1, "the gameplay scene");
  await page.waitForFunction(() => window.halbrookSpeakers.states().includes("running"),
                             { timeout: 10000 });
  await sleep(1500);
  figures.music = await page.evaluate(() => window.halbrookSpeakers.level(1500));
  assert.ok(figures.music.rms > HEARD_DB,
            `the run's music is at ${figures.music.rms.toFixed(1)} dBFS at the speakers`);

  step("a swipe is heard above the music");
  await swipeUp(page);
  figures.swipe = await page.evaluate(() => window.halbrookSpeakers.level(300));
  await waitForState(page, (s) => s.state === "Running", "the run to start");
  assert.ok(figures.swipe.loudestHigh > figures.music.high + 6,
            `the swipe's rush is at ${figures.swipe.loudestHigh.toFixed(1)} dB above 2.5 kHz, ` +
            `the music at ${figures.music.high.toFixed(1)}`);

  step("a paused run fades its sound out");
  await page.keyboard.press("Escape");
  await waitForState(page, (s) => s.state === "Paused", "the pause");
  await sleep(500);
  figures.paused = await page.evaluate(() => window.halbrookSpeakers.level(1000));
  assert.ok(figures.paused.rms < figures.music.rms - 20,
            `paused, the page is at ${figures.paused.rms.toFixed(1)} dBFS against the music's ` +
            `${figures.music.rms.toFixed(1)}`);
  assert.deepEqual(problems, []);
  writeFileSync(path.join(outDir, "sound-figures.json"), JSON.stringify(figures, null, 2));
  step(`passed: ${JSON.stringify(figures)}`);
} finally {
  if (browser) await browser.close();
  server.kill();
}
