"""Turns the sources under assets/ into what the client and the server load. See docs/layouts.md."""
