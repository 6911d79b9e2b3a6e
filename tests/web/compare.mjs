// Two pictures of the same moment compared pixel by pixel in the browser (it decodes the PNGs): how many
// pixels differ visibly, and a picture of the pair with their difference for a person to look at.

// A pixel differs visibly when one of its channels is off by more than this (of 255).
export const VISIBLE = 40;

// { width, height, differing (fraction of pixels), mean (mean channel difference, of 255), sideBySide
// (PNG bytes: web, desktop, difference) }; `regions` ([{x, y, width, height}] in pixels) limit the count
// to what stands still in them.
export async function comparePictures(page, web, desktop, regions = null) {
  const result = await page.evaluate(
    async ([a, b, regions, visible]) => {
      const decode = async (base64) => {
        const bitmap = await createImageBitmap(await (await fetch('data:image/png;base64,' + base64)).blob());
        const c = new OffscreenCanvas(bitmap.width, bitmap.height);
        const g = c.getContext('2d');
        g.drawImage(bitmap, 0, 0);
        return g.getImageData(0, 0, bitmap.width, bitmap.height);
      };
      const [x, y] = [await decode(a), await decode(b)];
      if (x.width !== y.width || x.height !== y.height)
        return { width: x.width, height: x.height, otherWidth: y.width, otherHeight: y.height };
      const within = (px, py) =>
        !regions || regions.some((r) => px >= r.x && py >= r.y && px < r.x + r.width && py < r.y + r.height);
      const out = new OffscreenCanvas(x.width * 3, x.height);
      const g = out.getContext('2d');
      g.putImageData(x, 0, 0);
      g.putImageData(y, x.width, 0);
      const diff = g.createImageData(x.width, x.height);
      let differing = 0, sum = 0, counted = 0;
      for (let py = 0; py < x.height; ++py)
        for (let px = 0; px < x.width; ++px) {
          const i = (py * x.width + px) * 4;
          let most = 0;
          for (let k = 0; k < 3; ++k) most = Math.max(most, Math.abs(x.data[i + k] - y.data[i + k]));
          diff.data[i] = diff.data[i + 1] = diff.data[i + 2] = 255 - Math.min(255, most * 3);
          diff.data[i + 3] = 255;
          if (!within(px, py)) continue;
          counted += 1;
          sum += most;
          if (most > visible) differing += 1;
        }
      g.putImageData(diff, x.width * 2, 0);
      const png = await out.convertToBlob({ type: 'image/png' });
      const bytes = new Uint8Array(await png.arrayBuffer());
      let text = '';
      for (let k = 0; k < bytes.length; k += 0x8000) text += String.fromCharCode(...bytes.subarray(k, k + 0x8000));
      return { width: x.width, height: x.height, differing: differing / counted, mean: sum / counted,
               sideBySide: btoa(text) };
    },
    [web.toString('base64'), desktop.toString('base64'), regions, VISIBLE]);
  if (result.sideBySide) result.sideBySide = Buffer.from(result.sideBySide, 'base64');
  return result;
}
