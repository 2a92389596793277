#!/usr/bin/env python3
"""Fails unless every translation is complete and keeps what the program fills into its texts.

Usage: check-translations.py TS_DIR LANGUAGE...

For each language, vexil_<language>.ts must exist, name that language, and give every message a finished,
non-empty translation (every plural form of it) that keeps the source's %1..%9 arguments and %n, its line
breaks, its leading and trailing blanks and its keyboard accelerator (&).
"""
import re
import sys
import xml.etree.ElementTree as ET

ARGUMENT = re.compile(r"%L?(\d+|n)")


def arguments(text):
    return sorted(ARGUMENT.findall(text))


def accelerators(text):
    return len(re.findall(r"&(?!&)", text.replace("&&", "")))


def edges(text):
    return (len(text) - len(text.lstrip(" \t")), len(text) - len(text.rstrip(" \t\n")), text.endswith("\n"))


def problems_of(source, translation, numerus):
    found = []
    if not translation:
        return ["empty translation"]
    # A plural form may leave the count out ("one report" for 1); every other argument stays.
    want, have = arguments(source), arguments(translation)
    if numerus:
        want = [a for a in want if a != "n"]
        have = [a for a in have if a != "n"]
    if want != have:
        found.append(f"arguments {have} instead of {want}")
    if source.count("\n") != translation.count("\n"):
        found.append(f"{translation.count(chr(10))} line breaks instead of {source.count(chr(10))}")
    if edges(source) != edges(translation):
        found.append("leading or trailing blanks or line break differ from the source")
    if accelerators(source) != accelerators(translation):
        found.append("keyboard accelerator (&) missing or added")
    return found


def check(path, language):
    problems = []
    try:
        root = ET.parse(path).getroot()
    except (OSError, ET.ParseError) as error:
        return [f"{path}: cannot be read: {error}"]
    if root.get("language") != language:
        problems.append(f"{path}: names language {root.get('language')!r}, not {language!r}")
    messages = 0
    for context in root.iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            messages += 1
            source = message.findtext("source") or ""
            where = f"{path}: {name} / {source!r}"
            translation = message.find("translation")
            if translation is None:
                problems.append(f"{where}: no translation")
                continue
            kind = translation.get("type")
            if kind in ("unfinished", "vanished", "obsolete"):
                problems.append(f"{where}: {kind}")
                continue
            numerus = message.get("numerus") == "yes"
            forms = [f.text or "" for f in translation.iter("numerusform")] if numerus else [translation.text or ""]
            if numerus and not forms:
                problems.append(f"{where}: no plural forms")
            for form in forms:
                problems += [f"{where}: {p}" for p in problems_of(source, form, numerus)]
            if numerus and not any("%n" in f for f in forms):
                problems.append(f"{where}: no plural form shows the count (%n)")
    if messages == 0:
        problems.append(f"{path}: holds no messages")
    return problems


def main():
    if len(sys.argv) < 3:
        print(__doc__, file=sys.stderr)
        return 2
    directory, languages = sys.argv[1], sys.argv[2:]
    problems = []
    for language in languages:
        problems += check(f"{directory}/vexil_{language}.ts", language)
    for problem in problems:
        print(problem)
    print(f"check-translations: {len(languages)} languages, {len(problems)} problem(s)")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
