"""The things that the player collects, one small still life each, and the sets that they make."""
