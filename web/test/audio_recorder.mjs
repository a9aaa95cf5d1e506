// An init script that records what the page does with WebAudio: every context made (and its
// state then) and every oscillator's type, frequency, start and stop times, before the page's
// own scripts run; and how many keys the page typed itself. The test reads window.audioRecord.
export function recordAudio() {
  const record = { contexts: [], tones: [], pageKeys: 0 };
  window.audioRecord = record;
  // The page's own keys (its warm-up's), which must unlock no sound: counted, so that a test
  // can look once they have come.
  window.addEventListener('keydown', event => { if (!event.isTrusted) record.pageKeys++; }, true);
  const Context = window.AudioContext;
  window.AudioContext = class extends Context {
    constructor(...args) {
      super(...args);
      record.contexts.push({ at: performance.now(), state: this.state });
    }
  };
  const createOscillator = BaseAudioContext.prototype.createOscillator;
  BaseAudioContext.prototype.createOscillator = function () {
    const oscillator = createOscillator.call(this);
    const tone = { type: '', frequency: 0, start: 0, stops: [], wall: 0, state: this.state };
    record.tones.push(tone);
    const { start, stop } = oscillator;
    oscillator.start = function (when = this.context.currentTime) {
      Object.assign(tone, {
        type: this.type, frequency: this.frequency.value, start: when,
        wall: performance.now(), state: this.context.state,
      });
      return start.call(this, when);
    };
    oscillator.stop = function (when = this.context.currentTime) {
      tone.stops.push(when);
      return stop.call(this, when);
    };
    return oscillator;
  };
}

// The tones recorded so far: type, frequency, the length they were started for (a later
// sound may cut one short), start on the page's clock in ms, and the context's state then.
export async function tones(page) {
  const record = await page.evaluate(() => window.audioRecord);
  return record.tones.map(t => ({
    type: t.type, frequency: t.frequency, seconds: t.stops[0] - t.start,
    wall: t.wall, state: t.state,
  }));
}

export async function contexts(page) {
  return (await page.evaluate(() => window.audioRecord)).contexts;
}
