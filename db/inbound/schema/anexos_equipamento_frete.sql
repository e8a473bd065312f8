-- ---- Inbound invoice: equipment history and freight apportionment ----

CREATE INDEX IF NOT EXISTS objeto_custo_item_entrada_bem
  ON korva_mat.objeto_custo_item_entrada (sequencial_nota_entrada, id_bem);

-- What an invoice did to each asset its items were charged to.
CREATE SEQUENCE IF NOT EXISTS korva_mat.sq_historico_nota_equipamento;
CREATE TABLE IF NOT EXISTS korva_mat.historico_nota_equipamento (
  id_historico_nota_equipamento numeric PRIMARY KEY,
  id_bem                        numeric NOT NULL REFERENCES korva_fis.bem,
  sequencial_nota_entrada       numeric NOT NULL REFERENCES korva_mat.nota_entrada ON DELETE CASCADE,
  observacoes                   varchar(512)
);
CREATE INDEX IF NOT EXISTS historico_nota_equipamento_nota
  ON korva_mat.historico_nota_equipamento (sequencial_nota_entrada);

-- A freight invoice's link to each goods invoice whose freight it carries.
CREATE SEQUENCE IF NOT EXISTS korva_mat.sq_frete_nota_entrada;
CREATE TABLE IF NOT EXISTS korva_mat.frete_nota_entrada (
  sequencial_frete_nota_entrada numeric PRIMARY KEY,
  sequencial_nota_frete         numeric NOT NULL REFERENCES korva_mat.nota_entrada ON DELETE CASCADE,
  sequencial_nota_entrada       numeric NOT NULL REFERENCES korva_mat.nota_entrada
);
CREATE INDEX IF NOT EXISTS frete_nota_entrada_frete ON korva_mat.frete_nota_entrada (sequencial_nota_frete);
