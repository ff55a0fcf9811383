"""Joins the sources of assets/layout into the four documents, and checks what they name."""

from pathlib import Path
from typing import NamedTuple

from .. import art, fonts, raster
from ..cache import digest, digest_files
from ..errors import AssetError, AssetErrors
from ..output import source_files
from . import checker, kitframes, schema, source
from .expander import RESERVED, Context, Expander
from .source import make

DOCUMENTS = ("qorTitle", "qor", "qorLive", "qorRegister")
SHARED = "shared"
# Whose atlases are loaded while a document is in use. The title's come first and are never unloaded.
_LOADED = {
    "qorTitle": {"qorTitle"},
    "qor": {"qorTitle", "qor"},
    "qorLive": {"qorTitle", "qor", "qorLive"},
    "qorRegister": {"qorTitle", "qor", "qorRegister"},
}
_CODE = digest_files([fonts.__file__, *source_files(Path(__file__).parent, "*.py")])


class Resources(NamedTuple):
    """What the rest of the build made, for layouts to name."""

    art: art.Art
    pages: dict
    sounds: set


def build(folder, resources, cache):
    """The documents and the kit atlas, as files of the package."""
    documents, frames = _compile(folder, resources.art, cache)
    _check_references(documents, frames, resources)

    icons = resources.art.icons
    resources.art.atlas(kitframes.NAMESPACE, document="qorTitle")

    def draw():
        images = raster.in_parallel(lambda frame: frame.draw(icons, cache), frames.values())
        return {name.split("/")[1]: image for name, image in zip(frames, images)}

    key = (digest_files([kitframes.__file__, Path(__file__).with_name("theme.py")]), sorted(frames), icons)
    files, kit_pages = art.build_atlas(cache, kitframes.NAMESPACE, key, draw)
    resources = resources._replace(pages=resources.pages | {kitframes.NAMESPACE: kit_pages})
    for name, definitions in documents.items():
        parts = [_atlas_set(name, resources).to_xml(), *(each.xml for each in definitions.values())]
        lines = ['<?xml version="1.0" encoding="utf-8"?>', "<ui>", *parts, "</ui>", ""]
        files[f"ui_{name}.xml"] = "\n".join(lines).encode()
    return files


def _compile(folder, pictures, cache):
    """Returns document to (name to definition), and the kit frames that they ask for."""
    kinds = schema.parse((folder / "elements.txt").read_text(), folder / "elements.txt")
    texts = {path: path.read_bytes() for path in source_files(folder, "*.xml")}
    defines = _collect_defines(texts, kinds)
    loaders = {name: f"{each.document}.{name}" for name, each in pictures.atlas_options.items() if each.optional}
    common = digest(_CODE, kinds, [each.to_xml() for each in defines.values()], pictures.icons, loaders)

    def compile_file(path):
        expander = Expander(kinds, defines, pictures.icons)
        elements = [element for element in source.parse(texts[path], path) if element.tag != "define"]
        roots = expander.expand_all(elements, Context({}))
        return [checker.finish(root, kinds, loaders) for root in roots], expander.frames

    documents = {name: {} for name in DOCUMENTS}
    frames, errors = {}, []
    for path in texts:
        try:
            definitions, used = cache.get(("layout", common, str(path), texts[path]), lambda: compile_file(path))
            frames |= used
            for definition in definitions:
                for document in _documents_of(path, folder):
                    first = documents[document].setdefault(definition.name, definition)
                    if first is not definition:
                        raise AssetError(definition.where, f"{definition.name} is already defined at {first.where}")
        except AssetError as error:
            errors.append(error)
    if errors:
        raise AssetErrors(errors)
    return documents, frames


def _documents_of(path, folder):
    top = path.relative_to(folder).parts[0]
    if top != SHARED and top not in DOCUMENTS:
        raise AssetError(path, f"definitions belong under {', '.join(DOCUMENTS)} or {SHARED}")
    return DOCUMENTS if top == SHARED else (top,)


def _collect_defines(texts, kinds):
    defines = {}
    for path, text in texts.items():
        for element in source.parse(text, path) if b"<define" in text else ():
            if element.tag == "define":
                name = element.attrs.get("name")
                if not name or name in kinds or name in RESERVED:
                    raise AssetError(element.where, f'a component cannot be named "{name}"')
                if name in defines:
                    raise AssetError(element.where, f"<{name}> is already defined at {defines[name].where}")
                defines[name] = element
    return defines


def _check_references(documents, kit_frames, resources):
    pictures = resources.art

    def problem(kind, name, document):
        if kind == "frame":
            namespace, _, frame = name.partition("/")
            if name in kit_frames:
                return None
            if frame not in pictures.frames.get(namespace, ()):
                return f"unknown frame {name}"
            owner = pictures.atlas_options[namespace].document
            return None if owner in _LOADED[document] else f"{name} is in an atlas of {owner}, which {document} lacks"
        if kind == "target":
            owner, _, definition = name.partition(".") if "." in name else (document, "", name)
            found = definition in documents.get(owner, ())
        else:
            known = {"image": pictures.loose, "font": pictures.fonts, "sound": resources.sounds}[kind]
            found = (f"image/{name}" if kind == "image" else name) in known
        return None if found else f"unknown {kind} {name}"

    errors = [
        AssetError(where, message)
        for document, definitions in documents.items()
        for definition in definitions.values()
        for kind, name, where in definition.references
        if (message := problem(kind, name, document))
    ]
    if errors:
        raise AssetErrors(errors)


def _atlas_set(document, resources):
    def in_both_sets(path, *extensions):
        return {
            prefix + extension.capitalize(): f"{resolution.folder}/{path}.{extension}"
            for prefix, resolution in (("sd", raster.HALF), ("hd", raster.FULL))
            for extension in extensions
        }

    atlases = []
    for namespace, pages in sorted(resources.pages.items()):
        options = resources.art.atlas_options[namespace]
        if options.document == document:
            attrs = {"namespace": namespace, "mandatory": not options.optional, "useMipmap": options.mipmap}
            atlases += [make("textureAtlas", attrs | in_both_sets(f"pack/{page}", "plist", "png")) for page in pages]
    return make("textureAtlasSet", {}, *atlases)
