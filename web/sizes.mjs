// Prints the browser build's size table for the README from the files of a web build:
// `node web/sizes.mjs [DIR]` (default build-web). Gzipped sizes are at nginx's level of
// web/nginx.conf.in, as a first visit moves them.
import { readFileSync, statSync } from 'node:fs';
import path from 'node:path';
import { gzipSync } from 'node:zlib';

const dir = process.argv[2] || 'build-web';
const manifest = JSON.parse(readFileSync(path.join(dir, 'content', 'packs.json'), 'utf8'));
const cache = new Map();
function sizes(rel) {
  if (!cache.has(rel)) {
    const bytes = readFileSync(path.join(dir, rel));
    cache.set(rel, [statSync(path.join(dir, rel)).size, gzipSync(bytes, { level: 6 }).length]);
  }
  return cache.get(rel);
}
const packFile = (group) => `content/${manifest.packs[group].file}`;
const sum = (files) => files.map(sizes).reduce(([a, b], [c, d]) => [a + c, b + d], [0, 0]);
const mb = (n) => (n >= 1e6 ? `${(n / 1e6).toFixed(2)} MB` : `${Math.round(n / 1e3)} KB`);

const order = ['en', 'es', 'pt', 'ru'].filter((c) => manifest.languages[c]);
const names = { en: 'English', es: 'Spanish', pt: 'Portuguese', ru: 'Russian' };
const program = ['index.html', 'index.js', 'index.wasm', 'content/packs.json'];
const shared = [packFile('common')];
const language = (code) => manifest.languages[code].map(packFile);
const rows = [
  ['`index.wasm`', sum(['index.wasm'])],
  ['`index.js`', sum(['index.js'])],
  ['`index.html`', sum(['index.html'])],
  ['`content/packs.json` (the list of packs)', sum(['content/packs.json'])],
  ['content shared by all languages (fonts, tables, strokes, effects)', sum(shared)],
];
const perLanguage = order.map((c) => sum(language(c)));
rows.push([`${order.map((c) => names[c]).join(' / ')} content`, null]);
rows.push(['all content', sum(['content/packs.json', ...Object.keys(manifest.packs).map(packFile)])]);
rows.push(['a first visit in English (the page, its program, shared and English content)',
  sum([...program, ...shared, ...language('en')])]);

console.log('| File | Size | Gzipped |');
console.log('|---|---|---|');
for (const [label, s] of rows) {
  if (s) console.log(`| ${label} | ${mb(s[0])} | ${mb(s[1])} |`);
  else console.log(`| ${label} | ${perLanguage.map((p) => mb(p[0])).join(' / ')} | ${perLanguage.map((p) => mb(p[1])).join(' / ')} |`);
}
