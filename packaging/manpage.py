#!/usr/bin/env python3
"""Writes a program's manual page from its own --help and --version text, so the two never
disagree: the usage lines become the SYNOPSIS, a line such as "Exit status:" a section of its
own, and the text is kept line for line as the program prints it.

    manpage.py PROGRAM "what it does" OUT.1 [SEE-ALSO-PAGE...]
"""
import datetime
import os
import re
import subprocess
import sys


def output(program, option):
    return subprocess.run([program, option], check=True, capture_output=True, text=True).stdout


def roff(line):
    line = line.replace("\\", "\\e").replace("-", "\\-")
    return "\\&" + line if line.startswith((".", "'")) else line


def trimmed(lines):
    """The lines without blank lines around them, each paragraph without its common indentation."""
    while lines and not lines[0].strip():
        lines = lines[1:]
    while lines and not lines[-1].strip():
        lines = lines[:-1]
    result, paragraph = [], []
    for line in lines + [""]:
        if line.strip():
            paragraph.append(line.rstrip())
            continue
        indent = min((len(l) - len(l.lstrip()) for l in paragraph), default=0)
        result += [l[indent:] for l in paragraph] + [""]
        paragraph = []
    return result[:-1]


def sections(help_text):
    """(title, lines) in the order of the help text; the usage block first."""
    synopsis, description, headed = [], [], []
    target = description
    for line in help_text.splitlines():
        usage = re.match(r"usage:\s*(.*)$", line, re.IGNORECASE)
        heading = re.fullmatch(r"([A-Z][^:]{0,30}):", line)
        if usage:
            target = synopsis
            if usage.group(1):
                synopsis.append(usage.group(1))
        elif heading:
            target = []
            headed.append((heading.group(1).upper(), target))
        elif target is synopsis and not line.strip() and synopsis:
            target = description  # the usage block ends at its first blank line
        else:
            target.append(line)
    return [("SYNOPSIS", synopsis), ("DESCRIPTION", description)] + headed


def main():
    program, summary, out, *see_also = sys.argv[1:]
    name = os.path.basename(program)
    version = output(program, "--version").strip()
    epoch = os.environ.get("SOURCE_DATE_EPOCH")
    when = datetime.datetime.fromtimestamp(int(epoch) if epoch else datetime.datetime.now().timestamp(),
                                           datetime.timezone.utc)
    page = [f'.TH {name.upper()} 1 "{when:%B %Y}" "{version}" "User Commands"',
            ".SH NAME", f"{roff(name)} \\- {roff(summary)}"]
    for title, lines in sections(output(program, "--help")):
        lines = trimmed(lines)
        if lines:
            page += [f'.SH "{title}"', ".nf"] + [roff(l) for l in lines] + [".fi"]
    if see_also:
        page += [".SH \"SEE ALSO\"", ", ".join(f"\\fB{roff(p)}\\fR(1)" for p in see_also)]
    with open(out, "w", encoding="utf-8") as f:
        f.write("\n".join(page) + "\n")


main()
