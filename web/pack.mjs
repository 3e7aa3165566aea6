// Packs the baked content for the browser: `node web/pack.mjs CONTENT_DIR FONT_DIR OUT_DIR`.
// Files go into packs by the languages that need them (a picture English and Spanish share lands in
// the pack "en-es"), so choosing a language fetches its packs only and no file travels twice. Files
// no language claims, the tables and the fonts form the pack "common", fetched before the game
// starts. OUT_DIR/packs.json lists every pack (named by its content's hash, so browsers may keep
// it for good) with its files, and the packs of each language.
import { createHash } from 'node:crypto';
import { promises as fs } from 'node:fs';
import path from 'node:path';

const [contentDir, fontDir, outDir] = process.argv.slice(2);
if (!outDir) {
  console.error('usage: node web/pack.mjs CONTENT_DIR FONT_DIR OUT_DIR');
  process.exit(2);
}

const tables = (await fs.readdir(path.join(contentDir, 'tables'))).filter((f) => f.endsWith('.tsv'));
const languages = tables.map((f) => path.basename(f, '.tsv')).sort();

// Pictures and sounds a language's table names, whatever set they come from.
const named = new Map();
for (const code of languages) {
  const names = new Set();
  const text = await fs.readFile(path.join(contentDir, 'tables', `${code}.tsv`), 'utf8');
  for (const line of text.split('\n')) {
    const f = line.split('\t');
    if (f[0] === 'letter') names.add(f[4]);
    if (f[0] === 'word') names.add(f[4]).add(f[5]);
  }
  named.set(code, names);
}
// The Latin alphabets draw their letters from the English set (as their records in languages/ say).
const letterSets = { es: ['en', 'es'], pt: ['en'] };

// The languages a content file is needed by; none for the files every language shares.
function neededBy(name) {
  const parts = name.split('_');
  return languages.filter((code) =>
    parts.includes(code) || named.get(code).has(name) ||
    (letterSets[code] || []).some((set) => name.startsWith(`spr_letter_${set}_`)));
}

const groups = new Map();  // pack name to its files: [path in the game, file on disk]
const add = (group, gamePath, file) => {
  if (!groups.has(group)) groups.set(group, []);
  groups.get(group).push([gamePath, file]);
};
// Every folder of the content (sounds, sprites, strokes, ...).
for (const kind of (await fs.readdir(contentDir, { withFileTypes: true })).filter((d) => d.isDirectory() && !d.name.startsWith('.')).map((d) => d.name).sort()) {
  for (const entry of (await fs.readdir(path.join(contentDir, kind), { withFileTypes: true })).filter((e) => !e.name.startsWith('.')).sort((a, b) => a.name.localeCompare(b.name))) {
    const f = entry.name;
    // The tables and the language records are read at start, whatever the language.
    const who = kind === 'tables' || kind === 'languages' ? [] : neededBy(f.replace(/\.[^.]+$/, ''));
    const group = who.length ? who.join('-') : 'common';
    // A big picture set is a folder of one file per frame ("spr_letters_en.frames/0.png"): it
    // travels whole with the languages that need the set.
    const files = entry.isDirectory()
      ? (await fs.readdir(path.join(contentDir, kind, f))).filter((n) => !n.startsWith('.')).sort().map((n) => `${f}/${n}`)
      : [f];
    for (const name of files) add(group, `/content/${kind}/${name}`, path.join(contentDir, kind, name));
  }
}
// Only the faces the game draws with: no text is both bold and italic, and that face alone would
// add 0.4 MB (gzipped) to every first visit.
const kFontFaces = ['Andika-Bold.ttf', 'Andika-Italic.ttf', 'Andika-Regular.ttf'];
for (const f of kFontFaces) add('common', `/content/fonts/${f}`, path.join(fontDir, f));

await fs.rm(outDir, { recursive: true, force: true });
await fs.mkdir(outDir, { recursive: true });
const manifest = { packs: {}, languages: {} };
for (const [group, files] of [...groups].sort()) {
  const parts = [];
  const list = [];
  let at = 0;
  for (const [gamePath, file] of files) {
    const data = await fs.readFile(file);
    parts.push(data);
    list.push([gamePath, at, data.length]);
    at += data.length;
  }
  const body = Buffer.concat(parts);
  const hash = createHash('sha256').update(body).digest('hex').slice(0, 12);
  const file = `${group}-${hash}.pack`;
  await fs.writeFile(path.join(outDir, file), body);
  manifest.packs[group] = { file, size: body.length, files: list };
}
for (const code of languages)
  manifest.languages[code] = Object.keys(manifest.packs).filter((g) => g.split('-').includes(code));
await fs.writeFile(path.join(outDir, 'packs.json'), JSON.stringify(manifest));
for (const [group, { size, files }] of Object.entries(manifest.packs))
  console.log(`pack ${group}: ${files.length} files, ${(size / 1e6).toFixed(2)} MB`);
