// Work that must not hold up a frame: run in the task after the next frame is drawn (a
// message posted from the frame's callback is taken once its layout and paint are done).
const channel = new MessageChannel();
const waiting = [];
channel.port1.onmessage = () => waiting.shift()();

export function afterFrame(callback) {
  requestAnimationFrame(() => {
    waiting.push(callback);
    channel.port2.postMessage(null);
  });
}
