"""Layout sources in, the four layout documents out: source, expander, checker, documents."""
