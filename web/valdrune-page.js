// The page around the game: its save in the browser's storage, its command line from the address,
// and the browser's back as the game's back key.
"use strict";

// The save folder, kept in IndexedDB; the game finds its save through XDG_DATA_HOME as on Linux.
const kSaveRoot = "/save";

// The address's query is the command line: ?args=--scene%20Main%20--area%20forest
function ArgumentsFromAddress() {
  const args = new URLSearchParams(window.location.search).get("args");
  return args ? args.trim().split(/\s+/) : [];
}

// Copies the save folder to IndexedDB after each commit. One copy at a time: a commit during a
// copy is taken by one more copy right after it.
function MakePersister() {
  let copying = false;
  let again = false;
  return function persist() {
    if (copying) {
      again = true;
      return;
    }
    copying = Module.saveCopying = true;
    Module.FS.syncfs(false, (error) => {
      copying = Module.saveCopying = false;
      if (error) console.error("valdrune: the save could not be stored in the browser: " + error);
      else Module.savesStored += 1;
      if (again) {
        again = false;
        persist();
      }
    });
  };
}

// The browser's back gesture or key is the game's back key: one history entry is kept for the game
// to take, and put back each time it is used.
function ForwardHistoryBack() {
  history.pushState({ valdrune: true }, "");
  window.addEventListener("popstate", () => {
    Module._valdrune_back();
    history.pushState({ valdrune: true }, "");
  });
}

// The game quits on its back key, as on a phone: the page then steps back past its own entry.
function LeavePage() {
  Module.ended = true;
  history.go(-2);
}

var Module = {
  canvas: document.getElementById("canvas"),
  arguments: ArgumentsFromAddress(),
  savesStored: 0,
  saveCopying: false,
  ended: false,
  pageEnded: LeavePage,
  firstFrameMs: null,
  preRun: [
    () => {
      ENV.XDG_DATA_HOME = kSaveRoot;
      FS.mkdir(kSaveRoot);
      FS.mount(IDBFS, {}, kSaveRoot);
      // The stored save is in memory before main() opens it.
      addRunDependency("valdrune-save");
      FS.syncfs(true, (error) => {
        if (error) console.error("valdrune: the stored save could not be read: " + error);
        removeRunDependency("valdrune-save");
      });
    },
  ],
  postRun: [
    () => {
      document.getElementById("status").remove();
      ForwardHistoryBack();
      requestAnimationFrame(() => {
        Module.firstFrameMs = performance.now();
      });
    },
  ],
  print: (text) => console.log(text),
  printErr: (text) => console.error(text),
  setStatus: (text) => {
    const status = document.getElementById("status");
    if (status && text) status.textContent = text;
  },
};
Module.valdrunePersist = MakePersister();
