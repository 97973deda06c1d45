// Functions the game's C++ calls in the page (linked with --js-library).
mergeInto(LibraryManager.library, {
  // After each save commit: the page copies the save folder to IndexedDB (valdrune-page.js).
  // SDL's audio needs both, and this Emscripten does not link them for it by itself.
  valdrune_persist_save__deps: ["$autoResumeAudioContext", "$dynCall"],
  valdrune_persist_save: function () {
    Module.valdrunePersist();
  },

  // The game has quit (its back key, as a phone's, quits): the page goes where the browser's back
  // would have taken it.
  valdrune_page_ended: function () {
    Module.pageEnded();
  },

  // Whether the browser believes it is online (a page cannot list network interfaces).
  valdrune_browser_online: function () {
    return navigator.onLine ? 1 : 0;
  },

  // SDL's Web Audio back-end calls this, which this Emscripten does not have yet: browsers start
  // an audio context suspended until the player first presses a key, clicks or lifts a finger
  // (a touch's start does not count as a gesture), and refuse a resume() outside one; so each of
  // those asks again until the context runs.
  $autoResumeAudioContext: function (context) {
    const events = ["keydown", "mousedown", "pointerup", "touchend"];
    const resume = () => {
      if (context.state !== "suspended") return;
      context.resume().then(() => {
        if (context.state === "running") for (const event of events) document.removeEventListener(event, resume, true);
      });
    };
    for (const event of events) document.addEventListener(event, resume, true);
  },
});
