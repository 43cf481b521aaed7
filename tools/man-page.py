"""Writes the manual page of the game, in section 6, in the words of its --help.
Usage: man-page.py PROGRAM OUTPUT"""

import os
import re
import subprocess
import sys


def roff(text):
    text = text.replace("\\", "\\e").replace("-", "\\-")
    return "\\&" + text if text.startswith((".", "'")) else text


def run(program, option):
    # The default data folder is shown as the reader's own, not the builder's.
    environment = dict(os.environ, XDG_DATA_HOME="$XDG_DATA_HOME")
    return subprocess.run([program, option], capture_output=True, text=True, check=True, env=environment).stdout


def main():
    program, output = sys.argv[1:]
    lines = run(program, "--help").splitlines()
    version = run(program, "--version").split()[-1]
    description, usage = lines[0], lines[1].removeprefix("Usage: ")
    end = next((i for i in range(len(lines) - 1, 0, -1) if not lines[i].strip()), len(lines))
    options, footer = [], [line for line in lines[end + 1:] if line.strip()] if end > lines.index("Options:") else []
    for line in lines[lines.index("Options:") + 1:end]:
        if line.startswith("  -"):
            names, _, meaning = line.strip().partition("  ")
            options.append([names, meaning.strip()])
        elif line.strip() and options:
            options[-1][1] = (options[-1][1] + " " + line.strip()).strip()

    name, summary = usage.split()[0], description.split(": ", 1)[-1].rstrip(".")
    page = [f'.TH {name.upper()} 6 "" "{name} {version}" "Games"',
            ".SH NAME", f"{name} \\- {roff(summary)}",
            ".SH SYNOPSIS", f".B {name}", roff(usage.removeprefix(name).strip()),
            ".SH DESCRIPTION", roff(description)]
    for paragraph in footer:
        page += [".PP", roff(paragraph)]
    page.append(".SH OPTIONS")
    for names, meaning in options:
        page += [".TP", f".B {roff(names)}", roff(meaning)]
    with open(output, "w") as file:
        file.write("\n".join(page) + "\n")


if __name__ == "__main__":
    main()
