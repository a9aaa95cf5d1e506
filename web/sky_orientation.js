// The phone's orientation as a quaternion in the screen's frame (see sky_projection.js): the
// Generic Sensor API's absolute orientation in the screen's frame where there is one,
// Android's absolute orientation event elsewhere, iOS's compass heading after a tap.
import { fromAngles, screenFrame } from './sky_projection.js';

const screenAngle = () => screen.orientation?.angle ?? window.orientation ?? 0;

// The quaternion of one orientation event, or null when it holds no absolute reading.
export function eventQuaternion(event, angle) {
  if (event.beta === null || event.gamma === null) return null;
  let alpha;
  if (typeof event.webkitCompassHeading === 'number') alpha = 360 - event.webkitCompassHeading;
  else if (event.absolute && event.alpha !== null) alpha = event.alpha;
  else return null;
  return screenFrame(fromAngles(alpha, event.beta, event.gamma), angle);
}

// Calls onReading with each quaternion until the returned stop() is called. ask is the
// function to call from a tap where the browser wants one (iOS), else null.
export function watchSkyOrientation(onReading) {
  let sensor = null;
  let sensed = false;
  const fromEvent = event => {
    if (sensed) return;  // the sensor reads: the events would only repeat it, less well
    const q = eventQuaternion(event, screenAngle());
    if (q) onReading(q);
  };
  window.addEventListener('deviceorientationabsolute', fromEvent);
  window.addEventListener('deviceorientation', fromEvent);
  if (typeof AbsoluteOrientationSensor === 'function') {
    try {
      sensor = new AbsoluteOrientationSensor({ frequency: 60, referenceFrame: 'screen' });
      sensor.addEventListener('reading', () => {
        sensed = true;
        onReading([...sensor.quaternion]);
      });
      sensor.addEventListener('error', () => { sensor.stop(); sensor = null; });
      sensor.start();
    } catch {
      sensor = null;
    }
  }
  const ask = typeof DeviceOrientationEvent !== 'undefined' && typeof DeviceOrientationEvent.requestPermission === 'function'
    ? () => DeviceOrientationEvent.requestPermission() : null;
  return {
    ask,
    stop() {
      window.removeEventListener('deviceorientationabsolute', fromEvent);
      window.removeEventListener('deviceorientation', fromEvent);
      if (sensor) sensor.stop();
    },
  };
}
