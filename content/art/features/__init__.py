"""What a card can wear. A part that lies still has the card's centre as its pivot; a part that moves has its own joint."""
