-- "Marcar los errores también con forma": a switch of its own beside the next-key guide's, off for
-- every learner whose preferences were stored before it existed.
ALTER TABLE teclario.preferencias ADD COLUMN formaerrores boolean NOT NULL DEFAULT false;

INSERT INTO teclario.version VALUES (3);
