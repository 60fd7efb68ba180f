"""The storybook that holds the map, and the forest floor it lies on."""
