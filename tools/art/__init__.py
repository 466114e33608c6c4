"""Drawing kit for the project's own pictures: PNG writer, canvas, sprites, scenes."""
