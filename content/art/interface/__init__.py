"""The pictures that windows and menus are built from."""
