-- korva_fro.descricao_equipamento(codigo): the equipment's description (the
-- least its callers need: the text of the fleet's register).
CREATE FUNCTION korva_fro.descricao_equipamento(p_codigo numeric) RETURNS varchar
LANGUAGE sql STABLE AS $$
  SELECT descricao_equipamento FROM korva_fro.equipamento WHERE codigo_equipamento = p_codigo
$$;
