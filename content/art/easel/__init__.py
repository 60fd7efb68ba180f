"""What every painting is made with: SVG primitives, brushes, lettering and the catalogue of pictures."""
