// BMP reading, to come.
