"""Writes files into the program folder and removes what an earlier run wrote and this one did not.

Paths are given as the program names them, with backslashes ("SETTING\\lib.dll"). The list of
files written is kept in a manifest outside the folder, so files the generator does not own (the
executable, the phonetic font, anything the program saves) are never touched.
"""

import os


class ProgramFolder:
    def __init__(self, root, manifest_path):
        self.root = os.path.abspath(root)
        self.manifest_path = manifest_path
        self.written = set()

    def path(self, rel):
        parts = rel.replace("\\", "/").split("/")
        if any(p in ("", ".", "..") for p in parts):
            raise ValueError(f"bad program-folder path {rel!r}")
        return os.path.join(self.root, *parts)

    def write(self, rel, data):
        target = self.path(rel)
        os.makedirs(os.path.dirname(target), exist_ok=True)
        tmp = target + ".part"
        with open(tmp, "wb") as f:
            f.write(data)
        os.replace(tmp, target)
        self.written.add(os.path.relpath(target, self.root))

    def adopt(self, rel):
        """Records a file that a tool wrote straight into the folder."""
        target = self.path(rel)
        if not os.path.isfile(target):
            raise FileNotFoundError(target)
        self.written.add(os.path.relpath(target, self.root))

    def finish(self):
        old = set()
        if os.path.isfile(self.manifest_path):
            with open(self.manifest_path, encoding="utf-8") as f:
                old = {line.rstrip("\n") for line in f if line.strip()}
        for rel in sorted(old - self.written):
            target = os.path.join(self.root, rel)
            if os.path.isfile(target):
                os.remove(target)
                parent = os.path.dirname(target)
                while parent != self.root and os.path.isdir(parent) and not os.listdir(parent):
                    os.rmdir(parent)
                    parent = os.path.dirname(parent)
        tmp = self.manifest_path + ".part"
        with open(tmp, "w", encoding="utf-8") as f:
            for rel in sorted(self.written):
                f.write(rel + "\n")
        os.replace(tmp, self.manifest_path)
