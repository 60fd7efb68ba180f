"""Painters of landscape. They take a seed and colours, so that each place can use them in its own way."""
