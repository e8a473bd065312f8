CREATE INDEX IF NOT EXISTS grupo_produto_produto ON korva_ven.grupo_produto (sequencial_produto);
CREATE INDEX IF NOT EXISTS anexo_cliente_cliente ON korva_fin.anexo_cliente (codigo_cliente);
-- The invoice items' view also carries the ICMS situation, which the manual
-- invoices write.
CREATE OR REPLACE VIEW korva_ven.item_saida_produto AS
SELECT sequencial_item_saida_produto id_item_saida_produto, sequencial_nota_saida, sequencial_item_pedido,
       sequencial_produto, quantidade, peso_liquido peso, peso_bruto, valor_unitario, valor_unitario_pauta,
       tipo_unidade_medida, sequencial_conta_corrente, desconto, codigo_natureza_operacao, aliquota_icms,
       aliquota_reducao, codigo_unidade_medida, valor_total, codigo_situacao_tributaria
  FROM korva_mat.item_saida_produto;
CREATE INDEX IF NOT EXISTS distribuicao_marchant_cliente
  ON korva_ven.distribuicao_marchant (sequencial_pedido, codigo_cliente);
CREATE INDEX IF NOT EXISTS distribuicao_marchant_item_produto
  ON korva_ven.distribuicao_marchant_item (sequencial_produto);
