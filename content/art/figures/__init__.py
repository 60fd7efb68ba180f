"""Small figures that many paintings share. Each is centred on the origin and about 100 pixels across, or says otherwise."""
