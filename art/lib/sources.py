"""What a module's pictures are made from: the module, everything that it imports from art/, and its data files."""
import ast
import hashlib

from lib.paths import ART


def module_file(name, root=ART):
    """The file that a dotted name under `root` runs: a module, a package's __init__, or none."""
    path = root / name.replace(".", "/")
    return next((file for file in (path.with_suffix(".py"), path / "__init__.py") if file.is_file()), None)


def imported_names(tree, package):
    """Each dotted name that the imports may load, with the packages above it, which load first."""
    for node in ast.walk(tree):
        if isinstance(node, ast.Import):
            names = [alias.name for alias in node.names]
        elif isinstance(node, ast.ImportFrom):
            base = node.module or ""
            if node.level:
                above = package.split(".")[:len(package.split(".")) - node.level + 1] if package else []
                base = ".".join(above + ([base] if base else []))
            # `from a import b` loads a, and also a.b when b is a module; `*` loads a alone.
            names = [base] + [f"{base}.{alias.name}" for alias in node.names if alias.name != "*"]
        else:
            continue
        for name in names:
            parts = name.split(".")
            yield from (".".join(parts[:end]) for end in range(1, len(parts) + 1) if all(parts[:end]))


def collect_sources(path, root=ART, found=None):
    """The file, the files of everything that it imports from `root`, and the files in the folder named after it."""
    found = set() if found is None else found
    if path in found:
        return found
    found.add(path)
    found.update(data for data in path.with_suffix("").glob("*") if data.is_file())
    package = ".".join(path.relative_to(root).parts[:-1])
    for name in imported_names(ast.parse(path.read_text()), package):
        if source := module_file(name, root):
            collect_sources(source, root, found)
    return found


def fingerprint(path, root=ART):
    digest = hashlib.sha256()
    for source in sorted(collect_sources(path, root)):
        digest.update(source.read_bytes())
    return digest.hexdigest() + "\n"
