
CREATE TABLE IF NOT EXISTS korva_ven.devolucao_cliente (
  id_devolucao_cliente    numeric PRIMARY KEY,
  sequencial_nota_entrada numeric NOT NULL REFERENCES korva_mat.nota_entrada,
  situacao                varchar(1),
  numero_nota_entrada     numeric,
  observacao              varchar(4000),
  tipo_nota               varchar(1)
);
CREATE INDEX IF NOT EXISTS devolucao_cliente_entrada ON korva_ven.devolucao_cliente (sequencial_nota_entrada);

CREATE TABLE IF NOT EXISTS korva_ven.devolucao_cliente_nota (
  id_devolucao_cliente_nota numeric PRIMARY KEY,
  id_devolucao_cliente      numeric NOT NULL REFERENCES korva_ven.devolucao_cliente,
  sequencial_nota_saida     numeric NOT NULL
);
CREATE INDEX IF NOT EXISTS devolucao_cliente_nota_devolucao ON korva_ven.devolucao_cliente_nota (id_devolucao_cliente);

CREATE TABLE IF NOT EXISTS korva_ven.devolucao_cliente_item (
  id_devolucao_cliente_item numeric PRIMARY KEY,
  id_devolucao_cliente_nota numeric NOT NULL REFERENCES korva_ven.devolucao_cliente_nota,
  sequencial_produto        numeric NOT NULL,
  quantidade                numeric(15,3),
  valor_unitario            numeric(15,4),
  -- Returns numbered by the configuration: the weight of a returned item, the
  -- batches it came back from (each a row of the product's current account),
  -- the material's family and group the Paquimbeira items are read over, the
  -- product's line by its key, and the remark of an inbound tax line.
  peso numeric(15,3)
);
CREATE INDEX IF NOT EXISTS devolucao_cliente_item_nota ON korva_ven.devolucao_cliente_item (id_devolucao_cliente_nota);

-- The returned item's IPI, as the outbound invoice's taxes left it.
CREATE OR REPLACE VIEW korva_ven.item_saida_produto AS
SELECT sequencial_item_saida_produto id_item_saida_produto, sequencial_nota_saida, sequencial_item_pedido,
       sequencial_produto, quantidade, peso_liquido peso, peso_bruto, valor_unitario, valor_unitario_pauta,
       tipo_unidade_medida, sequencial_conta_corrente, desconto, codigo_natureza_operacao, aliquota_icms,
       aliquota_reducao, codigo_unidade_medida, valor_total, codigo_situacao_tributaria, aliquota_ipi, valor_ipi
  FROM korva_mat.item_saida_produto;
