// The web build in headless Chromium: on a fresh save it plays the title, the tutorial and the hub
// by touch (taps and the on-screen stick, through Chromium's touch input), with its sound playing;
// it keeps its save across a reload, and signs in to valdrune-server through the browser's fetch
// (the server allowing the page's origin). Serves build-web/ on a free local port; screenshots and figures go to
// build-web/web-test/. Usage: node tests/web/page_test.cjs BUILD_DIR SERVER_BINARY (see scripts/web).
"use strict";
const assert = require("node:assert/strict");
const fs = require("node:fs");
const http = require("node:http");
const os = require("node:os");
const path = require("node:path");
const { execFileSync, spawn } = require("node:child_process");
const { chromium } = require("playwright-core");

const kBuild = path.resolve(process.argv[2] || "build-web");
const kServer = process.argv[3];
const kOut = path.join(kBuild, "web-test");
const kTypes = { ".html": "text/html", ".js": "text/javascript", ".wasm": "application/wasm", ".data": "application/octet-stream" };

function Serve(root) {
  const server = http.createServer((request, response) => {
    const name = decodeURIComponent(new URL(request.url, "http://localhost").pathname);
    const file = path.join(root, name === "/" ? "index.html" : path.normalize(name));
    if (!file.startsWith(root + path.sep) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      response.writeHead(404).end();
      return;
    }
    response.writeHead(200, { "Content-Type": kTypes[path.extname(file)] || "application/octet-stream" });
    fs.createReadStream(file).pipe(response);
  });
  return new Promise((resolve) => server.listen(0, "127.0.0.1", () => resolve(server)));
}

// valdrune-server on a free loopback port with a fresh store, allowing the page's origin.
function StartBackend(origin) {
  const data = path.join(kOut, `server-${process.pid}-${Date.now()}.db`);
  const server = spawn(kServer, ["serve", "--data", data, "--listen", "127.0.0.1:0", "--allow-origin", origin],
                       { stdio: ["ignore", "pipe", "inherit"] });
  return new Promise((resolve, reject) => {
    let text = "";
    server.stdout.on("data", (chunk) => {
      text += chunk;
      const serving = /serving (http:\/\/[^ ]+)/.exec(text);
      if (serving) resolve({ server, url: serving[1] });
    });
    server.on("exit", (code) => reject(new Error(`valdrune-server ended (${code}) before serving: ${text}`)));
  });
}

// The system's Chromium (VALDRUNE_CHROMIUM, else chromium on PATH); WebGL2 in software through
// ANGLE on SwiftShader, as a machine without a GPU has it.
function LaunchChromium() {
  const executablePath = process.env.VALDRUNE_CHROMIUM || execFileSync("sh", ["-c", "command -v chromium"]).toString().trim();
  return chromium.launch({
    executablePath,
    headless: true,
    args: ["--use-gl=angle", "--use-angle=swiftshader", "--enable-unsafe-swiftshader", "--ignore-gpu-blocklist",
           "--disable-background-networking", "--disable-component-update", "--disable-sync", "--no-first-run",
           "--disable-quic"],
  });
}

// Opens the game with a command line; answers when its first frame is drawn, with the log so far.
async function OpenGame(page, base, args, log) {
  const started = Date.now();
  await page.goto(base + (args ? "?args=" + encodeURIComponent(args) : ""));
  await page.waitForFunction(() => window.Module && Module.firstFrameMs !== null, null, { timeout: 60000 });
  const firstFrameMs = Date.now() - started;
  AssertNoFault(log);
  return firstFrameMs;
}

function AssertNoFault(log) {
  assert.ok(!log.some((line) => /valdrune: .*(fail|missing|error)/i.test(line)), "the game reported a fault:\n" + log.join("\n"));
}

const Sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// Polls `check` (async) until it answers something true, which is returned.
async function WaitUntil(what, check, seconds = 30) {
  const until = Date.now() + seconds * 1000;
  for (;;) {
    const answer = await check();
    if (answer) return answer;
    assert.ok(Date.now() < until, `${what}: not within ${seconds} s`);
    await Sleep(100);
  }
}

async function WaitForLine(log, pattern) {
  await WaitUntil(`no "${pattern.source}" in the page's log:\n` + log.join("\n"), () => log.some((line) => pattern.test(line)), 20);
}

async function SaveValues(page) {
  return JSON.parse(await page.evaluate(() => Module.UTF8ToString(Module._valdrune_save_json())));
}

// Waits until every save commit so far is in IndexedDB, so a reload finds it.
async function SaveStored(page) {
  await page.waitForFunction(() => Module.savesStored > 0 && !Module.saveCopying, null, { timeout: 20000 });
}

async function SavedInt(page, key) {
  return (await SaveValues(page))[key]?.value;
}

// One object of the running scene, as the game sees it (valdrune_probe in src/app/main.cpp), its
// rectangle in the page's pixels.
async function Probe(page, name) {
  return page.evaluate((name) => {
    const probe = JSON.parse(Module.ccall("valdrune_probe", "string", ["string"], [name]));
    const scale = Module.canvas.width / Module.canvas.clientWidth;
    if (probe.rect) probe.rect = probe.rect.map((v) => v / scale);
    return probe;
  }, name);
}

const Centre = (rect) => ({ x: rect[0] + rect[2] / 2, y: rect[1] + rect[3] / 2 });

async function Shot(page, name) {
  const file = path.join(kOut, name + ".png");
  await page.screenshot({ path: file });
  return file;
}

// One finger on the touch screen, through Chromium's own touch input (trusted events, as a phone's).
class Finger {
  constructor(cdp) {
    this.cdp = cdp;
  }
  Send(type, at) {
    return this.cdp.send("Input.dispatchTouchEvent", { type, touchPoints: at ? [{ x: at.x, y: at.y, id: 1 }] : [] });
  }
  Down(at) {
    return this.Send("touchStart", at);
  }
  Move(at) {
    return this.Send("touchMove", at);
  }
  Up() {
    return this.Send("touchEnd", null);
  }
  async Tap(at) {
    await this.Down(at);
    await Sleep(50);
    await this.Up();
  }
}

// Taps a UI element of the game where it is shown, once it is active.
async function TapElement(page, finger, name) {
  const element = await WaitUntil(`"${name}" active`, async () => {
    const probe = await Probe(page, name);
    return probe.active && probe.rect ? probe : null;
  });
  await finger.Tap(Centre(element.rect));
}

async function ShownText(page, name) {
  const probe = await Probe(page, name);
  return probe.active ? probe.text : undefined;
}

// The hero's floating stick: a finger put down in its touch area, the stick comes to it; the
// finger's offset from there, in stick radii, is the stick's value (x right, y up).
class Stick {
  constructor(page, finger) {
    this.page = page;
    this.finger = finger;
  }
  async Down() {
    const area = await Probe(this.page, "FixedFloatingJoystick");
    const disc = await Probe(this.page, "JoyBackground");
    assert.ok(area.active && area.rect && disc.rect, "the stick's touch area is on screen: " + JSON.stringify(area));
    this.centre = Centre(area.rect);
    this.radius = disc.rect[2] / 2;
    await this.finger.Down(this.centre);
  }
  Push(x, y) {
    return this.finger.Move({ x: this.centre.x + x * this.radius, y: this.centre.y - y * this.radius });
  }
  Up() {
    return this.finger.Up();
  }
  // A tap on the stick: the action (a swing with the sword drawn).
  async Tap() {
    const area = await Probe(this.page, "FixedFloatingJoystick");
    await this.finger.Tap(Centre(area.rect));
  }
  // Walks the hero to within `near` metres of a point on the ground, steering by the stick.
  async WalkTo(target, near = 0.4) {
    await this.Down();
    try {
      await WaitUntil(`the hero walks to ${JSON.stringify(target)}`, async () => {
        const at = (await Probe(this.page, "Player")).position;
        const dx = target.x - at[0];
        const dz = target.z - at[2];
        const distance = Math.hypot(dx, dz);
        if (distance < near) return true;
        const push = Math.min(1, Math.max(0.45, distance / 2)) / distance;
        await this.Push(dx * push, dz * push);
        return false;
      }, 20);
    } finally {
      await this.Up();
    }
  }
  // Holds the stick one way for a while.
  async Hold(x, y, ms) {
    await this.Down();
    await this.Push(x, y);
    await Sleep(ms);
    await this.Up();
  }
}

// The captain's conversation: a tap shows the whole message, the next moves on; taps keep coming
// until `done` says the conversation has led where it should.
async function TapThroughConversation(page, finger, done) {
  await WaitUntil("the captain's conversation ends", async () => {
    if (await done()) return true;
    const window = await Probe(page, "MesWindow");
    if (window.active && window.rect) await finger.Tap(Centre(window.rect));
    await Sleep(700);  // the window takes no tap sooner than half a second after the last
    return false;
  }, 60);
}

// Plays one control mission by repeating `move` until its progress reads "OK", then waits for
// the next mission to be shown. `whilePlaying` runs once after the first move.
async function PlayMission(page, what, move, whilePlaying) {
  const mission = await ShownText(page, "MissonMes");
  const over = async () => (await ShownText(page, "PerMes")) === "OK" || (await ShownText(page, "MissonMes")) !== mission;
  await WaitUntil(what, async () => {
    await move();
    if (whilePlaying) await whilePlaying();
    whilePlaying = null;
    return over();
  }, 60);
  await WaitUntil(what + ": the next mission", async () => (await ShownText(page, "MissonMes")) !== mission, 10);
}

// The game's sound output: the Web Audio context SDL opened, and the level of what its mixer
// plays, read by an analyser put beside the page's speakers.
async function SoundLevel(page, ms) {
  return page.evaluate(async (ms) => {
    const sdl = Module.SDL2;
    if (!sdl?.audioContext || !sdl.audio?.scriptProcessorNode) return { state: "none", peak: 0 };
    const context = sdl.audioContext;
    const analyser = context.createAnalyser();
    sdl.audio.scriptProcessorNode.connect(analyser);
    const samples = new Float32Array(analyser.fftSize);
    let peak = 0;
    for (const until = performance.now() + ms; performance.now() < until;) {
      await new Promise((resolve) => setTimeout(resolve, 50));
      analyser.getFloatTimeDomainData(samples);
      for (const v of samples) peak = Math.max(peak, Math.abs(v));
    }
    sdl.audio.scriptProcessorNode.disconnect(analyser);
    return { state: context.state, peak };
  }, ms);
}

// The last --stats lines' frame rates, and the last line.
function StatsFigures(log) {
  const stats = log.filter((line) => /^stats: /.test(line));
  assert.ok(stats.length > 0 && !stats.some((line) => /CPU/.test(line)), "--stats shows no CPU figure a page cannot measure:\n" + stats.join("\n"));
  return { fps: stats.map((line) => Number(/([\d.]+) FPS/.exec(line)[1])).slice(-3), last: stats.slice(-1)[0] };
}

// The title, the tutorial and the hub on a fresh save, all by touch.
async function PlayFirstStart(page, finger, log, figures) {
  const stick = new Stick(page, finger);
  await page.waitForTimeout(2500);
  await Shot(page, "title");
  // A browser keeps a page's sound suspended until the player's first gesture; headless Chromium
  // lets it start at once, so it is suspended here as a phone's browser would hold it.
  assert.equal(await page.evaluate(() => Module.SDL2.audioContext.suspend().then(() => Module.SDL2.audioContext.state)),
               "suspended");
  await TapElement(page, finger, "TapToStart");
  await WaitUntil("the tutorial loads", async () => (await Probe(page, "TutorialManager")).found, 20);
  // Sound: the touch resumed the audio context, and the tutorial's music is heard.
  const sound = await SoundLevel(page, 1500);
  figures.audioAfterTouch = sound;
  assert.equal(sound.state, "running", "the first touch started the page's sound");
  assert.ok(sound.peak > 0.01, "the game's sound reaches the speakers: " + JSON.stringify(sound));

  await WaitUntil("the captain speaks", async () => (await Probe(page, "MesWindow")).active, 20);
  await page.waitForTimeout(1500);
  await Shot(page, "tutorial-captain");
  await TapThroughConversation(page, finger, async () => (await Probe(page, "MissonObj")).active);

  // Mission 0: walking, a square swiped on the stick until 300 physics steps are done.
  const square = [[-0.5, 0], [0, -0.5], [0.5, 0], [0, 0.5]];
  await PlayMission(page, "mission 0, walking", async () => {
    for (const [x, y] of square) await stick.Hold(x, y, 1200);
  }, async () => Shot(page, "tutorial-walk"));

  // Mission 1: three dodges, each a quick swipe the other way while walking.
  await PlayMission(page, "mission 1, dodging", async () => {
    await stick.Down();
    await stick.Push(0, 0.5);
    await Sleep(500);
    await stick.Push(0, -0.5);
    await Sleep(500);
    await stick.Up();
    await Sleep(700);
  });

  // Mission 2: the sword drawn with [FIGHT], then ten swings, a tap on the stick each.
  await TapElement(page, finger, "AttackBtn");
  await PlayMission(page, "mission 2, ten swings", async () => {
    await stick.Tap();
    await Sleep(800);
  }, async () => Shot(page, "tutorial-swing"));

  // Mission 3: round the captain to the white crystal, facing it, and strike it.
  const crystal = (await Probe(page, "WhiteCrystal")).position;
  await stick.WalkTo({ x: crystal[0] + 2, z: crystal[2] - 3 });
  await stick.WalkTo({ x: crystal[0], z: crystal[2] - 1.3 }, 0.3);
  await WaitUntil("mission 3, the crystal struck", async () => {
    await stick.Hold(0, 0.5, 150);
    await stick.Tap();
    await Sleep(700);
    return (await ShownText(page, "PerMes")) === "OK" || !(await Probe(page, "MagicWall")).active;
  }, 30);
  await Shot(page, "tutorial-crystal");

  // The wall falls: on to the monster behind it, swinging until it is dead.
  await WaitUntil("the monster mission starts", async () => (await Probe(page, "MissonObj")).active &&
                                                          (await ShownText(page, "PerMes")) !== "OK", 30);
  await WaitUntil("the monster killed", async () => {
    const monster = await Probe(page, "Enemy");
    if (monster.found && monster.active) {
      await stick.WalkTo({ x: monster.position[0], z: monster.position[2] }, 1.6);
      await stick.Tap();
      await Sleep(600);
    }
    return (await SavedInt(page, "Kill")) === 1;
  }, 60);
  await Shot(page, "tutorial-monster");

  // The captain hands out the potion; it is drunk from the item list.
  await TapThroughConversation(page, finger, async () => (await Probe(page, "ItemBtn")).active);
  await TapElement(page, finger, "ItemBtn");
  await TapElement(page, finger, "PotionBtn");
  await WaitUntil("the potion drunk", async () => (await ShownText(page, "PotionNum")) === "x0", 10);

  // The epilogue on the dark screen, then the hub, where Dore's first-visit explanation plays.
  await page.waitForTimeout(5500);  // the first of its three lines shown in full
  await Shot(page, "tutorial-epilogue");
  await WaitUntil("the hub after the tutorial", async () => (await Probe(page, "Player")).scene === "Main", 40);
  assert.equal(await SavedInt(page, "Tutorial"), 1, "the tutorial is stored as played");
  await page.waitForTimeout(4000);
  await Shot(page, "hub-first-visit");
  await WaitUntil("Dore's explanation played", async () => (await SavedInt(page, "FirstGame")) === 1, 120);
  AssertNoFault(log);
}

async function Main() {
  fs.mkdirSync(kOut, { recursive: true });
  const server = await Serve(kBuild);
  const base = `http://127.0.0.1:${server.address().port}/`;
  const browser = await LaunchChromium();
  const figures = {};
  try {
    const viewport = { width: 1280, height: 720 };
    const context = await browser.newContext({ viewport, hasTouch: true, isMobile: false });
    const page = await context.newPage();
    const finger = new Finger(await context.newCDPSession(page));
    const log = [];
    page.on("console", (message) => log.push(message.text()));
    page.on("pageerror", (error) => log.push("valdrune: page error: " + error.message));

    const webgl2 = await page.evaluate(() => !!document.createElement("canvas").getContext("webgl2"));
    assert.ok(webgl2, "Chromium offers no WebGL2 here (software GL flags)");

    // First load: a fresh save, played by touch from the title through the tutorial to the hub.
    figures.firstFrameMs = await OpenGame(page, base, "", log);
    await PlayFirstStart(page, finger, log, figures);
    await SaveStored(page);
    const before = await SaveValues(page);

    // Reload: the save comes back from IndexedDB, so the title's tap goes straight to the hub,
    // timed by the game's own --stats.
    log.length = 0;
    await OpenGame(page, base, "--stats", log);
    const after = await SaveValues(page);
    for (const key of ["Tutorial", "FirstGame"]) assert.equal(after[key]?.value, 1, `"${key}" is still stored: ` + JSON.stringify(after));
    for (const key of Object.keys(before))
      assert.ok(key in after, `"${key}", written before the reload, is still in the save`);
    await page.waitForTimeout(2500);
    await TapElement(page, finger, "TapToStart");
    await WaitUntil("the hub, without the tutorial", async () => (await Probe(page, "Player")).scene === "Main", 20);
    await page.waitForTimeout(10000);
    await Shot(page, "hub");
    figures.hubAt30 = StatsFigures(log);
    // The settings' frame rate, switched to 60 by touch: stored, and the page steps every refresh.
    await TapElement(page, finger, "MenuBtn");
    await TapElement(page, finger, "ConfigEntry");
    await Shot(page, "hub-settings");
    await TapElement(page, finger, "FpsButton");
    await WaitUntil("the frame rate stored", async () => (await SavedInt(page, "FPS")) === 60, 5);
    await TapElement(page, finger, "ConfigPanelClose");
    log.length = 0;
    await page.waitForTimeout(8000);
    figures.hubAt60 = StatsFigures(log);

    // A second aspect: a tall phone held upright.
    await page.setViewportSize({ width: 540, height: 960 });
    await page.waitForTimeout(3000);
    await Shot(page, "hub-portrait");

    // The title signs in to the back-end on start: through fetch, across origins, the account's id
    // comes back and is saved.
    const backend = await StartBackend(base.replace(/\/$/, ""));
    try {
      log.length = 0;
      await OpenGame(page, base, `--backend ${backend.url}`, log);
      await page.waitForFunction(() => JSON.parse(Module.UTF8ToString(Module._valdrune_save_json())).PLAYER_ID, null,
                                 { timeout: 20000 });
      const signedIn = await SaveValues(page);
      assert.match(signedIn.PLAYER_ID.value, /^[0-9a-f]+$/, "the back-end's player id: " + JSON.stringify(signedIn.PLAYER_ID));
    } finally {
      backend.server.kill("SIGTERM");
    }

    // The browser's back is the game's back key, which quits the game, as a phone's does.
    log.length = 0;
    await page.goBack({ waitUntil: "commit" });
    await WaitForLine(log, /the game has ended \(status 0\)/);
    await context.close();
  } finally {
    await browser.close();
    server.close();
  }
  const sizes = Object.fromEntries(["valdrune.js", "valdrune.wasm", "valdrune.data"].map((f) => [f, fs.statSync(path.join(kBuild, f)).size]));
  const figuresFile = path.join(kOut, "figures.json");
  fs.writeFileSync(figuresFile, JSON.stringify({ ...figures, sizes }, null, 2) + "\n");
  console.log("web: " + JSON.stringify({ ...figures, sizes }));
}

Main().then(
  () => {
    console.log("1 passed, 0 failed");
  },
  (error) => {
    console.error(error);
    console.log("0 passed, 1 failed");
    process.exit(1);
  },
);
