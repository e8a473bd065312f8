-- ---- Invoices printed on pre-printed forms ----
-- Company 1 does not use NF-e: "&eDoc" on its load list 1580 shows the form
-- panel, whose "Imprime" prints the two invoices in typing (numbers 5801 and
-- 5802) with the layout of category "Venda" on the 18 x 18 cm form and marks
-- them printed. The layout list (`korva --tela layout-nota-fiscal`) holds it.
INSERT INTO korva_fis.layout_nota_fiscal (id_layout_nota_fiscal, descricao, layout)
VALUES (1580, 'NOTA FISCAL FORMULARIO 18X18', convert_to($json$
{
  "formato": "korva-relatorio", "versao": 1,
  "margens": [8, 8, 8, 8],
  "cabecalho": {"altura": 62, "elementos": [
    {"x": 120, "y": 0, "largura": 44, "altura": 5, "campo": "saida", "texto": "Saída: "},
    {"x": 120, "y": 5, "largura": 44, "altura": 5, "campo": "entrada", "texto": "Entrada: "},
    {"x": 120, "y": 12, "largura": 44, "altura": 6, "campo": "numero", "texto": "Nº ",
     "fonte": {"tamanho": 12, "negrito": true}},
    {"x": 0, "y": 12, "largura": 110, "altura": 5, "campo": "natureza_operacao", "texto": "Natureza: "},
    {"x": 0, "y": 18, "largura": 110, "altura": 5, "campo": "desc_categoria", "texto": "Categoria: "},
    {"x": 0, "y": 26, "largura": 120, "altura": 5, "campo": "razao_social", "fonte": {"negrito": true}},
    {"x": 120, "y": 26, "largura": 44, "altura": 5, "campo": "cnpj_cpf_dest"},
    {"x": 0, "y": 32, "largura": 120, "altura": 5, "campo": "endereco_dest"},
    {"x": 120, "y": 32, "largura": 44, "altura": 5, "campo": "municipio_dest"},
    {"x": 0, "y": 40, "largura": 82, "altura": 5, "campo": "razao_social_transp", "texto": "Transp.: "},
    {"x": 82, "y": 40, "largura": 82, "altura": 5, "campo": "condicao_venda", "texto": "Condição: "},
    {"x": 0, "y": 46, "largura": 82, "altura": 5, "campo": "peso_bruto", "texto": "Peso bruto: "},
    {"x": 82, "y": 46, "largura": 82, "altura": 5, "campo": "peso_liquido", "texto": "Peso líquido: "},
    {"tipo": "linha", "x": 0, "y": 54, "largura": 164, "altura": 0},
    {"x": 0, "y": 56, "largura": 20, "altura": 5, "texto": "Código", "fonte": {"negrito": true}},
    {"x": 20, "y": 56, "largura": 100, "altura": 5, "texto": "Descrição", "fonte": {"negrito": true}},
    {"x": 120, "y": 56, "largura": 18, "altura": 5, "texto": "Unit.", "alinhamento": "direita",
     "fonte": {"negrito": true}},
    {"x": 138, "y": 56, "largura": 26, "altura": 5, "texto": "Total", "alinhamento": "direita",
     "fonte": {"negrito": true}}]},
  "rodape": {"altura": 24, "elementos": [
    {"tipo": "linha", "x": 0, "y": 0, "largura": 164, "altura": 0},
    {"x": 0, "y": 2, "largura": 82, "altura": 5, "campo": "total_produtos", "texto": "Total dos produtos: "},
    {"x": 82, "y": 2, "largura": 82, "altura": 5, "campo": "valor_icms", "texto": "ICMS: "},
    {"x": 0, "y": 8, "largura": 164, "altura": 5, "campo": "valor_total", "texto": "Total da nota: ",
     "fonte": {"negrito": true}},
    {"x": 0, "y": 14, "largura": 164, "altura": 5, "campo": "rodape", "fonte": {"tamanho": 8}},
    {"x": 0, "y": 19, "largura": 164, "altura": 5, "campo": "observacoes_corpo", "fonte": {"tamanho": 8}}]},
  "bandas": [
    {"consulta": "RBpp_NotaFiscal", "altura": 0, "elementos": []},
    {"consulta": "RBpp_ItemNota", "altura": 5, "elementos": [
      {"x": 0, "y": 0, "largura": 20, "altura": 5, "campo": "codigo_produto"},
      {"x": 20, "y": 0, "largura": 100, "altura": 5, "campo": "desc_item"},
      {"x": 120, "y": 0, "largura": 18, "altura": 5, "campo": "valor_unitario", "alinhamento": "direita"},
      {"x": 138, "y": 0, "largura": 26, "altura": 5, "campo": "total_item", "alinhamento": "direita"}]}
  ]
}
$json$, 'UTF8'));
UPDATE korva_ven.categoria_pedido SET id_layout_nota_fiscal = 1580 WHERE sequencial_categoria_pedido = 1;

DO $$
DECLARE
  hoje timestamp := (SELECT dia FROM korva.demo_carga);
  c record;
BEGIN
  INSERT INTO korva_ven.romaneio (sequencial_romaneio, codigo_empresa, data, situacao, placa_veiculo, uf_placa,
                                  sequencial_transportadora, observacoes)
  VALUES (1580, 1, hoje + interval '7 hours', 'A', 'QAZ5F80', 'SP', 1, 'Carga 1580 - notas em formulário');
  FOR c IN SELECT * FROM (VALUES (15801, 5801, 1, 1250.00, 125), (15802, 5802, 2, 864.00, 96))
                         AS t(n, numero, cliente, valor, peso) LOOP
    INSERT INTO korva_ven.pedido (sequencial_pedido, codigo_empresa, numero_pedido, sequencial_romaneio, situacao,
                                  id_especie_cobranca, sequencial_categoria_pedido, codigo_cliente, data_emissao,
                                  valor_total)
    VALUES (c.n, 1, c.n, 1580, 'F', 1, 1, c.cliente, hoje - interval '1 day', c.valor);
    INSERT INTO korva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade,
                                       quantidade_faturar, quantidade_peso, valor_unitario, expedido)
    VALUES (c.n, c.n, 1, 5, c.peso, c.peso, c.valor / c.peso, 1);
    INSERT INTO korva_nfe.nota_fiscal (id_nota_fiscal, situacao, forma_emissao, codigo_empresa, data_emissao,
                                       usuario_criacao, data_criacao)
    VALUES (c.n, 'D', 1, 1, hoje, 'DEMO', hoje + interval '6 hours');
    INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, id_nota_fiscal, codigo_empresa, sequencial_pedido,
                                      sequencial_romaneio, sequencial_categoria_pedido, origem, situacao, numero_nota,
                                      nota_saida, serie, especie, codigo_modelo_documento, codigo_cliente,
                                      sequencial_transportadora, data_emissao, data_saida, total_produtos, valor_total,
                                      peso_liquido, peso_bruto, quantidade_volumes, especie_volumes, observacoes_corpo)
    VALUES (c.n, c.n, 1, c.n, 1580, 1, 'A', 'G', c.numero, c.numero, '1', 'NF', 1, c.cliente, 1, hoje, hoje,
            c.valor, c.valor, c.peso, c.peso + 6, 5, 'CAIXA', 'Pedido ' || c.n || ' - formulário pré-impresso');
    INSERT INTO korva_mat.item_saida_produto (sequencial_item_saida_produto, sequencial_nota_saida,
                                              sequencial_item_pedido, sequencial_produto, quantidade, peso_liquido,
                                              peso_bruto, valor_unitario, valor_total, codigo_unidade_medida)
    VALUES (c.n, c.n, c.n, 1, c.peso, c.peso, c.peso + 6, c.valor / c.peso, c.valor, 'KG');
    PERFORM korva_nfe.pkg_nota_fiscal__gerar_nfe(c.n, 'A', 0);
    UPDATE korva_nfe.nota_fiscal SET situacao = 'D', numero = c.numero WHERE id_nota_fiscal = c.n;
  END LOOP;
END $$;
