#!/usr/bin/env node
// Runs the game makers' validator (@minecraft/creator-tools, pinned in package.json) over every
// built add-on and fails on any error, and on any warning that accepted_warnings.json does not
// explain. Usage: node validate.mjs ADDONS_DIR OUT_DIR
// Without the installed validator (scripts/bootstrap installs it, which needs the npm registry)
// it says why and exits 77, which CTest reports as skipped; under CI it fails instead.
import { spawnSync } from "node:child_process";
import { existsSync, mkdirSync, readdirSync, readFileSync, rmSync } from "node:fs";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";

const here = dirname(fileURLToPath(import.meta.url));
const cli = join(here, "node_modules", "@minecraft", "creator-tools", "cli", "index.mjs");
const SKIP = 77;
const [addonsDir, outDir] = process.argv.slice(2);
if (!addonsDir || !outDir) {
  console.error("usage: node validate.mjs ADDONS_DIR OUT_DIR");
  process.exit(2);
}
const nodeMajor = Number(process.versions.node.split(".")[0]);
if (nodeMajor < 20) {
  console.error(`the validator needs Node.js 20 or newer, and this is ${process.versions.node}: install a newer nodejs`);
  process.exit(process.env.CI ? 1 : SKIP);
}
if (!existsSync(cli)) {
  console.error(`the validator is not installed (${cli} is missing): run scripts/bootstrap, which installs ` +
                "tools/validator with npm ci (it needs the npm registry)");
  process.exit(process.env.CI ? 1 : SKIP);
}

const accepted = JSON.parse(readFileSync(join(here, "accepted_warnings.json"), "utf8"));

// The validator's CSV report: quoted or bare fields; the data column may itself hold commas, so
// the path is the last field but one (each line ends with a comma).
function csvRows(text) {
  const rows = [];
  for (const line of text.split("\n")) {
    if (!line.trim()) continue;
    const fields = [];
    let field = "", quoted = false;
    for (let i = 0; i < line.length; i++) {
      const c = line[i];
      if (quoted) {
        if (c === '"' && line[i + 1] === '"') { field += '"'; i++; }
        else if (c === '"') quoted = false;
        else field += c;
      } else if (c === '"') quoted = true;
      else if (c === ",") { fields.push(field); field = ""; }
      else field += c;
    }
    fields.push(field);
    rows.push(fields);
  }
  return rows.slice(1);
}

function reportOf(row) {
  const [test, id, type, , message] = row;
  const data = row.slice(5, -2).join(",");
  return { test, id: Number(id), type, message, data, path: row[row.length - 2] };
}

function explanation(item) {
  return accepted.find((a) => a.test === item.test && a.id === item.id && (item.data + item.message).includes(a.matching));
}

let failed = 0, passed = 0;
const addons = readdirSync(addonsDir).filter((f) => /\.(mcpack|mcaddon)$/.test(f)).sort();
if (addons.length === 0) {
  console.error(`no built add-ons in ${addonsDir}`);
  process.exit(1);
}
for (const addon of addons) {
  const out = join(outDir, addon.replace(/\.[^.]+$/, ""));
  rmSync(out, { recursive: true, force: true });
  mkdirSync(out, { recursive: true });
  const run = spawnSync(process.execPath, [cli, "validate", "main", "--if", join(addonsDir, addon), "--offline", "-o", out],
                        { encoding: "utf8", timeout: 240000 });
  const reports = existsSync(out) ? readdirSync(out).filter((f) => f.endsWith(".csv")) : [];
  if (run.status !== 0 || reports.length === 0) {
    console.log(`${addon}: the validator did not finish (status ${run.status}${run.error ? ", " + run.error.message : ""})`);
    console.log((run.stdout || "") + (run.stderr || ""));
    failed++;
    continue;
  }
  const problems = [];
  let explained = 0;
  for (const report of reports) {
    for (const item of csvRows(readFileSync(join(out, report), "utf8")).map(reportOf)) {
      if (item.type === "Error") problems.push(`error ${item.test} ${item.id}: ${item.message} ${item.data} (${item.path})`);
      else if (item.type === "Warning" && !explanation(item)) {
        problems.push(`warning ${item.test} ${item.id}: ${item.message} ${item.data} (${item.path})`);
      } else if (item.type === "Warning") explained++;
    }
  }
  if (problems.length) {
    failed++;
    console.log(`${addon}: FAILED\n  ${problems.join("\n  ")}`);
  } else {
    passed++;
    console.log(`${addon}: no errors; ${explained} warning(s), each explained in accepted_warnings.json`);
  }
}
console.log(`${passed} passed, ${failed} failed`);
process.exit(failed ? 1 : 0);
