// The absolute-orientation sensor's reading for a heading (magnetic, clockwise) and a tilt of
// the top edge: a turn about the vertical by alpha = 360 - heading, then about the phone's
// width by the tilt.
export function quaternion(heading, tilt) {
  const a = (360 - heading) * Math.PI / 360;
  const b = tilt * Math.PI / 360;
  const [z, w] = [Math.sin(a), Math.cos(a)];
  const [x, v] = [Math.sin(b), Math.cos(b)];
  return { x: w * x, y: z * x, z: z * v, w: w * v };
}
