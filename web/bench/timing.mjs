// One visit timed in the browser: when the title is first written and drawn, and for each key
// of the worked example the time to the first byte written and to its answer drawn; then the
// same again on a repeat visit. The same for the page and for the bare terminal that replays
// its bytes (replay.html), so that the figures measure the two alike.

// The worked example, key by key: the key, a text its answer shows, and what the figures call
// it (none: typed but not measured). It is typed twice in each visit: screens drawn for the
// first time, then again.
const once = [
  [' ', 'Votre choix .', 'title to menu'],
  ['C', 'deux temps', 'menu to procedure'],
  ['V', 'Situation', 'procedure to location'],
  ['6', '6...,..', 'a character typed in a field'],
  ['Enter', '6   ,..'], ['Enter', '6   ,    degr'], ['4', '4...,..'], ['8', '48..,..'], ['Enter', '48  ,..'],
  ['Enter', '[V]alidation'],
  ['V', 'Votre choix :', 'location to satellite list'],
  ['3', '? 3'],
  ['Enter', 'Orientation', 'satellite to results'],
  ['Escape', 'Votre choix .', 'results to menu'],
];
// The second time the latitude's field opens with its 48, which the 4 types over.
const again = once.slice(1).map(([key, text, name]) => [key, text === '4...,..' ? '48..,..' : text, name && `${name}, again`]);
export const steps = [...once, ...again];
export const titleText = 'appuyer sur une touche';

// Run in the page before its scripts. Each key's keydown is noted as the first listener sees
// it (a person's keys only: not the page's own warm-up key); each write with bytes to a
// terminal on the page (an opened one: not the warm-up's, which nobody sees), and the bytes
// when asked (by the key they answer: 0 for the title); and each frame the terminal draws
// that first shows the text the current step waits for, timed once that frame's style and
// layout are done (a probe resized from the frame is seen by a ResizeObserver then), so that
// whatever else the frame does counts, and tasks that come after the frame do not.
//
// The browser blinks the caret of the focused text area that xterm.js types into (unseen, but
// a frame each time), twice a second. A key that comes within a refresh of a blink's frame has
// its own frame a refresh later, and the bench's steady rhythm kept some keys in step with the
// blink, in most visits of one build and in none of another. So the text area is read-only
// while timed, in every page alike: a person's keys come at any moment, and few of them (about
// one in thirty) meet a blink.
export function timeDrawing({ texts, title, keepBytes }) {
  const times = { keys: [], writes: [], shown: [], bytes: [], titleWritten: undefined, title: undefined };
  window.drawTimes = times;
  window.addEventListener('keydown', event => { if (event.isTrusted) times.keys.push(performance.now()); }, true);
  const encoder = new TextEncoder();
  let probe = null;
  let laidOut = null;
  const observer = new ResizeObserver(() => {
    const now = performance.now();
    if (laidOut) laidOut(now);
    laidOut = null;
  });
  function afterLayout(callback) {
    if (!probe) {
      probe = document.createElement('div');
      probe.style.cssText = 'position:absolute;left:-10px;top:0;height:1px;width:1px;contain:strict';
      document.documentElement.append(probe);
      observer.observe(probe);
    }
    laidOut = callback;
    probe.style.width = probe.style.width === '1px' ? '2px' : '1px';
  }
  const shows = (terminal, text) => {
    const buffer = terminal.buffer.active;
    for (let y = 0; y < terminal.rows; y++)
      if (buffer.getLine(buffer.viewportY + y).translateToString().includes(text)) return true;
    return false;
  };
  function drawn(terminal) {
    const k = times.keys.length;
    const done = k === 0 ? times.title !== undefined : times.shown[k - 1] !== undefined;
    if (done || !shows(terminal, k === 0 ? title : texts[k - 1])) return;
    if (k === 0) times.title = null;
    else times.shown[k - 1] = null;
    afterLayout(now => {
      if (k === 0) times.title = now;
      else times.shown[k - 1] = now;
    });
  }
  // The terminal's class as its script defines it, however the page makes its terminal.
  let Terminal;
  Object.defineProperty(window, 'Terminal', {
    configurable: true,
    get: () => Terminal,
    set(value) {
      Terminal = value;
      const { write, open } = value.prototype;
      value.prototype.write = function (data, callback) {
        if (data.length && this.element) {
          const now = performance.now();
          times.writes.push(now);
          times.titleWritten ??= now;
          if (keepBytes) (times.bytes[times.keys.length] ??= []).push(...(typeof data === 'string' ? encoder.encode(data) : data));
        }
        return write.call(this, data, callback);
      };
      value.prototype.open = function (parent) {
        open.call(this, parent);
        this.textarea.readOnly = true;
        this.onRender(() => drawn(this));
      };
    },
  });
}

// The times of one pass through the steps, from the page's notes: each key's first byte and
// its answer drawn, in ms after the key.
function pass(times) {
  const after = (list, t) => (list.find(x => x >= t) ?? NaN) - t;
  return {
    titleWritten: times.titleWritten,
    title: times.title,
    firstByte: times.keys.map(k => after(times.writes, k)),
    frame: times.keys.map((k, i) => times.shown[i] - k),
    bytes: times.bytes,
  };
}

// Waits until the page has drawn what it is waiting for, and for what it does after that.
async function settle(page, test, arg) {
  await page.waitForFunction(test, arg, { polling: 10, timeout: 15000 });
  await page.waitForTimeout(80);
}

// How long each key is held, as a person holds one. Released at once, as the driver would, its
// keyup can reach the page before the keydown's frame is drawn, and Chromium then leaves that
// frame to its next refresh, some 15 ms later: a page and its floor alike, but more often on
// a key whose answer takes longer to write.
const heldMs = 30;

async function tour(page) {
  await settle(page, () => typeof window.drawTimes.title === 'number');
  // The page's own start (the warm-up run) is over before the first key.
  await page.waitForTimeout(300);
  for (const [k, [key]] of steps.entries()) {
    await page.keyboard.press(key, { delay: heldMs });
    await settle(page, k => typeof window.drawTimes.shown[k] === 'number', k);
  }
  return pass(await page.evaluate(() => window.drawTimes));
}

// A person who uses the program: an upright phone would otherwise open on the pointing view.
export function programView() {
  if (!localStorage.getItem('orbical.view')) localStorage.setItem('orbical.view', 'program');
}

// A fresh context for a person who uses the program, its page timed; init: a script run
// before the page's, with its argument.
async function timedContext(browser, options, init, keepBytes = false) {
  const context = await browser.newContext(options);
  await context.addInitScript(programView);
  if (init) await context.addInitScript(init.script, init.arg);
  await context.addInitScript(timeDrawing, { texts: steps.map(step => step[1]), title: titleText, keepBytes });
  return context;
}

// A first visit in a fresh context and a repeat visit in the same one, once the service
// worker (if any) is ready. init: a script run before the page's, with its argument.
export async function visit(browser, options, url, { keepBytes = false, init = null } = {}) {
  const context = await timedContext(browser, options, init, keepBytes);
  try {
    const page = await context.newPage();
    await page.goto(url);
    const first = await tour(page);
    await page.evaluate(async () => {
      if (await navigator.serviceWorker?.getRegistration()) await navigator.serviceWorker.ready;
    });
    await page.goto(url);
    const repeat = await tour(page);
    return { first, repeat };
  } finally {
    await context.close();
  }
}

// The longest the page holds its main thread in the 600 ms after its title is drawn, while it
// starts what the title does not need: what a key typed then waits before its own task runs,
// as a message posted to the page waits. In visits of their own, since the posting never lets
// the page be idle.
export async function heldAfterTitle(browser, options, url, init = null) {
  const context = await timedContext(browser, options, init);
  await context.addInitScript(() => {
    window.heldLongest = 0;
    const channel = new MessageChannel();
    let last = performance.now();
    channel.port1.onmessage = () => {
      const now = performance.now();
      const title = window.drawTimes.title;
      const timing = typeof title === 'number';
      if (timing && last >= title) window.heldLongest = Math.max(window.heldLongest, now - last);
      last = now;
      if (!timing || now < title + 600) channel.port2.postMessage(0);
    };
    channel.port2.postMessage(0);
  });
  try {
    const page = await context.newPage();
    await page.goto(url);
    await page.waitForFunction(() => typeof window.drawTimes.title === 'number', null, { timeout: 15000 });
    await page.waitForTimeout(700);
    return await page.evaluate(() => window.heldLongest);
  } finally {
    await context.close();
  }
}

// The bytes a first visit moves over the network, its service worker's included, in KB: the
// compressed bodies and the headers.
export async function firstVisitBytes(browser, options, url) {
  const context = await browser.newContext(options);
  let total = 0;
  context.on('requestfinished', async request => {
    const sizes = await request.sizes();
    total += sizes.responseBodySize + sizes.responseHeadersSize;
  });
  try {
    const page = await context.newPage();
    await page.goto(url);
    await page.evaluate(async () => {
      if (await navigator.serviceWorker?.getRegistration()) await navigator.serviceWorker.ready;
    });
    await page.waitForLoadState('networkidle');
    await page.waitForTimeout(500);
    return total / 1024;
  } finally {
    await context.close();
  }
}
