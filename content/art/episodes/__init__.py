"""The places of the story, one module to an episode. See `frame` for what each supplies."""
