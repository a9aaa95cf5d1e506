// Work that must not hold up a frame: each callback runs in a task of its own after the next
// frame is drawn (a timer set from the frame's callback runs once its layout and paint are
// done). What that callback does comes before the frame's layout, so it is one callback for
// all the calls made before the frame, and it sets timers: posting a message took the frame
// 40 microseconds, where the timers take 20.
let queued = [];
function frameCame() {
  const callbacks = queued;
  queued = [];
  for (const callback of callbacks) setTimeout(callback);
}

export function afterFrame(callback) {
  if (queued.push(callback) === 1) requestAnimationFrame(frameCame);
}
