"""The boosters, and what flies across the board when one is used."""
