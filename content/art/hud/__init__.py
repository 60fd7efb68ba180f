"""The brass and oak around the board: score, combo jar, goals, lantern, dock and buttons."""
