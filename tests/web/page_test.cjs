// The web build in headless Chromium: it loads, starts by touch into the hub, and keeps its save
// across a reload, and signs in to valdrune-server through the browser's fetch (the server allowing
// the page's origin). Serves build-web/ on a free local port; screenshots and figures go to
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
           "--disable-quic", "--autoplay-policy=no-user-gesture-required"],
  });
}

// Opens the game with a command line; answers when its first frame is drawn, with the log so far.
async function OpenGame(page, base, args, log) {
  const started = Date.now();
  await page.goto(base + (args ? "?args=" + encodeURIComponent(args) : ""));
  await page.waitForFunction(() => window.Module && Module.firstFrameMs !== null, null, { timeout: 60000 });
  const firstFrameMs = Date.now() - started;
  assert.ok(!log.some((line) => /valdrune: .*(fail|missing|error)/i.test(line)), "the game reported a fault:\n" + log.join("\n"));
  return firstFrameMs;
}

async function WaitForLine(log, pattern) {
  for (let waited = 0; !log.some((line) => pattern.test(line)); waited += 100) {
    assert.ok(waited < 20000, `no "${pattern.source}" in the page's log:\n` + log.join("\n"));
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
}

async function SaveValues(page) {
  return JSON.parse(await page.evaluate(() => Module.UTF8ToString(Module._valdrune_save_json())));
}

// Waits until every save commit so far is in IndexedDB, so a reload finds it.
async function SaveStored(page) {
  await page.waitForFunction(() => Module.savesStored > 0 && !Module.saveCopying, null, { timeout: 20000 });
}

async function Shot(page, name) {
  const file = path.join(kOut, name + ".png");
  await page.screenshot({ path: file });
  return file;
}

// A finger on the middle of the screen: the title's tap to start.
async function TapMiddle(page, viewport) {
  await page.touchscreen.tap(viewport.width / 2, viewport.height * 0.6);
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
    const log = [];
    page.on("console", (message) => log.push(message.text()));
    page.on("pageerror", (error) => log.push("valdrune: page error: " + error.message));

    const webgl2 = await page.evaluate(() => !!document.createElement("canvas").getContext("webgl2"));
    assert.ok(webgl2, "Chromium offers no WebGL2 here (software GL flags)");

    // First load: a fresh save, one value written through the command line; a tap on the title
    // goes down into the hub, which writes its own.
    figures.firstFrameMs = await OpenGame(page, base, "--skip-tutorial --set LV=7", log);
    await page.waitForTimeout(2500);
    await Shot(page, "title");
    await TapMiddle(page, viewport);
    await page.waitForTimeout(6000);
    await Shot(page, "hub-first-visit");
    assert.ok(!log.some((line) => /not registered|staying in "Title"/.test(line)), "the tap left the title:\n" + log.join("\n"));
    await SaveStored(page);
    const before = await SaveValues(page);
    assert.equal(before.LV?.value, 7, "the value written in this load is in the save");

    // Reload: the save comes back from IndexedDB; the hub, timed by the game's own --stats.
    log.length = 0;
    await OpenGame(page, base, "--skip-tutorial --stats", log);
    const after = await SaveValues(page);
    assert.equal(after.LV?.value, 7, "the value written before the reload is still there: " + JSON.stringify(after));
    for (const key of Object.keys(before))
      assert.ok(key in after, `"${key}", written before the reload, is still in the save`);
    await page.waitForTimeout(2500);
    await TapMiddle(page, viewport);
    await page.waitForTimeout(8000);
    await Shot(page, "hub");
    const fps = log.map((line) => /([\d.]+) FPS/.exec(line)).filter(Boolean).map((m) => Number(m[1]));
    figures.hubFps = fps.slice(-3);

    // A second aspect: a tall phone held upright.
    await page.setViewportSize({ width: 540, height: 960 });
    await page.waitForTimeout(3000);
    await Shot(page, "hub-portrait");

    // The title signs in to the back-end on start: through fetch, across origins, the account's id
    // comes back and is saved.
    const backend = await StartBackend(base.replace(/\/$/, ""));
    try {
      log.length = 0;
      await OpenGame(page, base, `--skip-tutorial --backend ${backend.url}`, log);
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
