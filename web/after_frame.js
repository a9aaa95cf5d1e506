// Work that must not hold up a frame: each callback runs in a task of its own after the next
// frame is drawn (a timer set from the frame's callback runs once its layout and paint are
// done). The frame's callback is asked for once for all the calls made before it, and sets
// timers rather than posting messages, which took the frame 40 microseconds where a timer
// takes a few: everything done in it comes before the frame's layout.
let queued = [];
function frameCame() {
  const callbacks = queued;
  queued = [];
  for (const callback of callbacks) setTimeout(callback);
}

export function afterFrame(callback) {
  if (queued.push(callback) === 1) requestAnimationFrame(frameCame);
}
