-- Inbound invoices charged to export sales: the expense spread over the
-- commercial invoices of export orders.
CREATE SEQUENCE IF NOT EXISTS korva_mat.sq_nota_entrada_invoice;
CREATE TABLE IF NOT EXISTS korva_mat.nota_entrada_invoice (
  id_nota_entrada_invoice numeric PRIMARY KEY,
  sequencial_nota_entrada numeric NOT NULL REFERENCES korva_mat.nota_entrada ON DELETE CASCADE,
  id_invoice              numeric NOT NULL REFERENCES korva_ven.invoice,
  valor                   numeric(15,2)
);
CREATE INDEX IF NOT EXISTS nota_entrada_invoice_nota ON korva_mat.nota_entrada_invoice (sequencial_nota_entrada);

CREATE INDEX IF NOT EXISTS titulo_pagar_contrato ON korva_fin.titulo_pagar (id_contrato);
CREATE INDEX IF NOT EXISTS nota_entrada_titulo_pagar ON korva_mat.nota_entrada (sequencial_titulo_pagar);

CREATE INDEX IF NOT EXISTS conta_corrente_entidade_tipo ON korva_ven.conta_corrente_entidade (tipo, id_entidade);
CREATE INDEX IF NOT EXISTS nota_entrada_conta_corrente_entidade ON korva_mat.nota_entrada (id_conta_corrente_entidade);

CREATE INDEX IF NOT EXISTS boletim_ocorrencia_dev_cliente_livre
  ON korva_ven.boletim_ocorrencia_dev (codigo_cliente, nota_entrada);
CREATE INDEX IF NOT EXISTS boletim_ocorrencia_dev_nota_entrada
  ON korva_ven.boletim_ocorrencia_dev (sequencial_nota_entrada);
CREATE INDEX IF NOT EXISTS boletim_ocorrencia_dev_item_boletim
  ON korva_ven.boletim_ocorrencia_dev_item (id_boletim_ocorrencia_dev);
CREATE INDEX IF NOT EXISTS cliente_cgc_matriz ON korva_fin.cliente (cgc_matriz);
-- A return's financial rule is a letter: "R" refund, "C" offset.
ALTER TABLE korva_mat.nota_entrada
  ALTER COLUMN regra_financeira_devolucao TYPE varchar(1) USING CAST(regra_financeira_devolucao AS varchar(1));
