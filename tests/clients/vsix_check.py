# SPDX-License-Identifier: MIT
# The packaged VS Code extension holds the extension folder as it is in the source (the
# manifest, the grammar, the language configuration, the code) and the language client it
# needs. Skipped (77) where scripts/test.sh could not package it.
# Usage: python3 vsix_check.py VSIX EXTENSION_FOLDER
import os
import sys
import zipfile

vsix, folder = sys.argv[1], sys.argv[2]
if not os.path.exists(vsix):
    print("skipped: %s was not made (scripts/test.sh packages the extension)" % vsix)
    sys.exit(77)
failed = 0
with zipfile.ZipFile(vsix) as package:
    names = set(package.namelist())
    for name in ["package.json", "extension.js", "language-configuration.json",
                 "syntaxes/korvane.tmLanguage.json"]:
        with open(os.path.join(folder, name), "rb") as source:
            if package.read("extension/" + name) != source.read():
                print("FAIL: extension/%s differs from the source" % name)
                failed += 1
    if "extension/node_modules/vscode-languageclient/package.json" not in names:
        print("FAIL: the language client is not packaged")
        failed += 1
print("%d passed, %d failed" % (5 - failed, failed))
sys.exit(1 if failed else 0)
