-- "Dictado": a switch of its own beside the others, off for every learner whose preferences were
-- stored before it existed.
ALTER TABLE teclario.preferencias ADD COLUMN dictado boolean NOT NULL DEFAULT false;

INSERT INTO teclario.version VALUES (4);
