#!/usr/bin/env python3
"""The committed picture sources are what their generators write: every gen_*.py under art/ is run
on a scratch copy of art/, and whatever it writes is compared with the committed files. A generator
that fails (a broken import, an error) fails the check and names itself; so does any file it writes
differently, or writes that is not committed.

    check_drift.py --art art/
"""
import argparse
import filecmp
import os
import shutil
import subprocess
import sys
import tempfile

IGNORED = shutil.ignore_patterns('__pycache__', '*.pyc')


def generators(art):
    found = []
    for folder, dirs, files in os.walk(art):
        dirs[:] = sorted(d for d in dirs if d != '__pycache__')
        found += [os.path.join(folder, f) for f in sorted(files) if f.startswith('gen') and f.endswith('.py')
                  and f != 'genkit.py']
    return found


def tree(root):
    out = set()
    for folder, dirs, files in os.walk(root):
        dirs[:] = [d for d in dirs if d != '__pycache__']
        out |= {os.path.relpath(os.path.join(folder, f), root) for f in files if not f.endswith('.pyc')}
    return out


def main():
    parser = argparse.ArgumentParser(description=__doc__.split('\n\n')[0])
    parser.add_argument('--art', required=True)
    args = parser.parse_args()
    art = os.path.abspath(args.art)
    problems = []
    with tempfile.TemporaryDirectory(prefix='art_drift_') as scratch:
        copy = os.path.join(scratch, 'art')
        shutil.copytree(art, copy, ignore=IGNORED)
        before = tree(copy)
        for gen in generators(copy):
            name = os.path.relpath(gen, copy)
            run = subprocess.run([sys.executable, gen], cwd=os.path.dirname(gen), capture_output=True, text=True,
                                 env={**os.environ, 'PYTHONDONTWRITEBYTECODE': '1'})
            if run.returncode != 0:
                last = (run.stderr.strip().splitlines() or ['no message'])[-1]
                problems.append(f'art/{name} failed to run ({last}): fix it, then run it and commit what it writes')
        after = tree(copy)
        for rel in sorted(after - before):
            problems.append(f'art/{rel} is written by a generator but not committed: run the generator and commit it')
        for rel in sorted(before & after):
            if not filecmp.cmp(os.path.join(art, rel), os.path.join(copy, rel), shallow=False):
                problems.append(f'art/{rel} differs from what its generator writes: rerun the generator and commit '
                                'both, or move the hand edit into the generator')
    for p in problems:
        print(p, file=sys.stderr)
    if problems:
        return 1
    print(f'{len(generators(art))} generators write exactly the committed sources')
    return 0


if __name__ == '__main__':
    sys.exit(main())
