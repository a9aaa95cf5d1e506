// Two builds of the program answer the same large random batch byte for byte: what a change
// made for speed must show. Sites worldwide (a tenth within half a degree of the equator,
// where the sun's search is hardest), satellites within 80 degrees of longitude, dates from
// 2025 to 2029, in JSON and CSV, with and without the sun's hours.
//
//   node bench/same_batch.mjs BEFORE_BINARY AFTER_BINARY [LINES]
import { spawnSync } from "node:child_process";
import { createHash } from "node:crypto";

const [before, after, count = "200000"] = process.argv.slice(2);
if (!before || !after) {
    console.error("usage: node bench/same_batch.mjs BEFORE_BINARY AFTER_BINARY [LINES]");
    process.exit(2);
}

// A fixed sequence (mulberry32), so that a difference can be replayed.
let seed = 20270102;
const random = () => {
    seed = (seed + 0x6d2b79f5) | 0;
    let t = Math.imul(seed ^ (seed >>> 15), 1 | seed);
    t = (t + Math.imul(t ^ (t >>> 7), 61 | t)) ^ t;
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
};
const uniform = (low, high) => low + (high - low) * random();

const lines = ["longitude,latitude,position,date"];
const first = Date.UTC(2025, 0, 1);
for (let i = 0; i < Number(count); ++i) {
    const longitude = uniform(-180, 180);
    const latitude = i % 10 === 0 ? uniform(-0.5, 0.5) : uniform(-89.9, 89.9);
    const position = ((longitude + uniform(-80, 80) + 540) % 360) - 180;
    const date = new Date(first + Math.floor(uniform(0, 5 * 365)) * 86400000);
    lines.push(
        `${longitude.toFixed(5)},${latitude.toFixed(5)},${position.toFixed(3)},` +
            date.toISOString().slice(0, 10),
    );
}
const input = lines.join("\n") + "\n";

const answer = (binary, args) => {
    const run = spawnSync(binary, ["--batch", ...args], {
        input,
        maxBuffer: 1 << 30,
        env: { ...process.env, LC_ALL: "C.UTF-8" },
    });
    return { out: run.stdout, err: run.stderr, status: run.status };
};

let differ = false;
for (const format of ["json", "csv"]) {
    for (const sun of [[], ["--no-sun"]]) {
        const args = ["--format", format, ...sun];
        const a = answer(before, args), b = answer(after, args);
        const same = a.out.equals(b.out) && a.err.equals(b.err) && a.status === b.status;
        const digest = createHash("sha256").update(b.out).digest("hex").slice(0, 16);
        console.log(`${args.join(" ")}: ${same ? "same" : "DIFFERENT"} (${b.out.length} bytes, ${digest})`);
        if (!same) {
            differ = true;
            const x = a.out.toString().split("\n"), y = b.out.toString().split("\n");
            const at = x.findIndex((line, n) => line !== y[n]);
            if (at >= 0) console.log(`  first difference, output line ${at + 1}:\n  < ${x[at]}\n  > ${y[at]}`);
        }
    }
}
process.exit(differ ? 1 : 0);
