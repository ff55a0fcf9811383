"""Runs the Python files that lie among the sources."""

import runpy
import sys


def run_generators(folder, collector):
    """Calls `generate(collector)` of each script directly in `folder`. Scripts may import their neighbours."""
    sys.path.insert(0, str(folder))
    try:
        for script in sorted(folder.glob("*.py")):
            generate = runpy.run_path(str(script)).get("generate")
            if generate:
                generate(collector)
    finally:
        sys.path.remove(str(folder))
