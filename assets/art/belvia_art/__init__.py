"""Belvia's drawing library: palette, shape helpers, the girl's geometry and picture export."""
