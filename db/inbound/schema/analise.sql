-- An inbound invoice sent to the purchasing console's analysis keeps the
-- situation it leaves, to go back to it when the sending is undone.
ALTER TABLE korva_mat.nota_entrada ADD COLUMN IF NOT EXISTS situacao_anterior varchar(1);
