"""The pictures of the help pages, composed from the game's own pieces."""
