"""SVG elements as text, and the shared definitions (gradients, filters, stamps) that they refer to."""
import hashlib
import re

_DEFINITIONS = {}
_REFERENCE = re.compile(r'(?:href="|url\()#([\w-]+)')


def tag(name, body='', **attrs):
    """One element. Underscores in attribute names become hyphens, and None leaves an attribute out."""
    text = ''.join(f' {key.replace("_", "-")}="{round(value, 3) if isinstance(value, float) else value}"'
                   for key, value in attrs.items() if value is not None)
    return f'<{name}{text}>{body}</{name}>' if body else f'<{name}{text}/>'


def define(element):
    """Stores an element whose id is written "@" and returns its real id.

    The id comes from the content, so a picture's SVG never depends on what was painted before it.
    """
    name = 'd' + hashlib.sha1(element.encode()).hexdigest()[:12]
    _DEFINITIONS.setdefault(name, element.replace('"@"', f'"{name}"'))
    return name


def document(body, left, top, width, height):
    """A whole SVG file with just the definitions that `body` draws on."""
    needed, unread = set(), [body]
    while unread:
        found = set(_REFERENCE.findall(unread.pop())) - needed
        needed |= found
        unread += [_DEFINITIONS[name] for name in found]
    definitions = tag('defs', '\n'.join(_DEFINITIONS[name] for name in sorted(needed)))
    return tag('svg', definitions + body, xmlns='http://www.w3.org/2000/svg', viewBox=f'{left} {top} {width} {height}',
               preserveAspectRatio='none', stroke_linejoin='round', stroke_linecap='round')
