"""The title and loading scenes, and the icon of the application."""
